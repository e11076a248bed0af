#pragma once
// The sound manager every scene with music carries: its music and effects
// sources and the game's six clips.
namespace contrail {
class SoundManager;
class World;
}  // namespace contrail

namespace contrail::content {

// A root "SoundManager" with the sources "background2D" (music, looped) and
// "gameplayAsource" (effects).
SoundManager& BuildSoundManager(World& world);

}  // namespace contrail::content
