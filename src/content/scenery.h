#pragma once
// The props that make a level look like its place: woods and villages on
// farmland, rocks in dry and high country, pines on the mountains, ships at
// sea, edge lights along a runway at night. Each kind is one model merged
// from all its copies, under the level's "Scenery", and is only drawn:
// nothing collides with it.
#include <memory>

#include "content/level_kit.h"
#include "content/terrain.h"

namespace contrail::content {

void AddScenery(LevelContext& level, Landscape landscape);

// A child "Model" of `on` drawn as a standing person ("Models/Person"), feet
// at its origin.
SceneObject& AddPerson(World& world, SceneObject& on, std::shared_ptr<Material> coat);

// Glowing lights along both edges of the runway along z centred on (0, z).
void AddRunwayLights(LevelContext& level, float z, float length);

}  // namespace contrail::content
