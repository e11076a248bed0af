// Level 3: the desert. Three supply convoys, one after the other, the last
// with a fighter flying cover over it.
#include "content/levels.h"
#include "content/mission_setup.h"

namespace contrail::content {
namespace {

// Returns the group still open, with no marker yet, so the caller can add more targets before
// CloseGroup. The third convoy needs this for its escort.
SceneObject& Convoy(LevelContext& level, const char* name, int trucks, float x, float z,
                    float length) {
  SceneObject& convoy = AddGroup(level, name);
  for (int k = 0; k < trucks; ++k) {
    // Trucks start 30 apart along z, clear of each other's 9 m boxes: from z = 2500 the second
    // starts at 2530.
    const float at = z + 30.0f * static_cast<float>(k);
    // A triangle: out along z by `length`, back to the starting z but 40 to the side, then round
    // again. The first truck gets (0, 2500), (0, 3100), (40, 2500).
    AddVehicle(level, convoy, "Truck", {{x, at}, {x, at + length}, {x + 40, at}}, 9.0f, 50);
  }
  return convoy;
}

void BuildConvoyHunt(LevelContext& level) {
  AddLandscape(level, Landscape::Desert);
  SceneObject& first = Convoy(level, "Convoy1", 2, 0.0f, 2500.0f, 600.0f);
  CloseGroup(level, first, "WP");
  SceneObject& second = Convoy(level, "Convoy2", 3, -600.0f, 5000.0f, 600.0f);
  CloseGroup(level, second, "WP");
  SceneObject& third = Convoy(level, "Convoy3", 3, 500.0f, 7500.0f, 600.0f);
  AddFighter(level, third, "Escort", {500.0f, 500.0f, 9000.0f}, 180.0f, 0.2f);
  CloseGroup(level, third, "WP");

  AddConvoyMission(level, {0.0f, 320.0f, 0.0f}, {&first, &second, &third},
                   {"A fuel convoy is crossing the dunes ahead. Two tankers: burn them.",
                    "Second convoy, west of the mesas: three ammunition trucks.",
                    "The last convoy has a fighter flying cover. Take the escort and all three "
                    "trucks."});
  AddFuelTank(level, 0.0f);
}

}  // namespace

// 2 + 3 + 3 trucks and one fighter make 9; the largest group is the third, 3 + 1 = 4. Both are
// typed by hand, so change them with the groups.
const ShippedLevel kConvoyHunt{
    .title = "Convoy Hunt",
    .description =
        "Three supply convoys cross the desert one after the other. The last one has a "
        "fighter flying cover.",
    .objective = "Destroy 3 convoys: 8 trucks and their escort",
    .picture = "convoy_hunt",
    .totalEnemies = 9,
    .maxInWaves = 4,
    .build = BuildConvoyHunt};

}  // namespace contrail::content
