#pragma once
// Builders of the game's scenes, one file each.
namespace contrail {
class World;
}

namespace contrail::content {

void BuildSplash(World& world);
void BuildMenu(World& world);
void BuildGamePlay(World& world);

}  // namespace contrail::content
