#pragma once
// Builders of the game's scenes, one file each.
namespace contrail {
class World;
}

namespace contrail::content {

void BuildSplash(World& world);
void BuildMenu(World& world);
void BuildGamePlay(World& world);
void BuildClassicMenu(World& world);
// A practice range for flight and combat: one plane, one enemy.
void BuildFlightRange(World& world);

}  // namespace contrail::content
