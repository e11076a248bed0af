// Level 1: the coast. Radar on the cliffs, guns on the beach, boats at sea:
// three tasks of ground targets, no fighters yet.
#include <cmath>

#include "content/levels.h"
#include "content/mission_setup.h"

namespace contrail::content {
namespace {

// Where the beach is at a point along the course (see the coast's height field).
float Shore(float z) { return 600.0f + 250.0f * std::sin(z / 1400.0f); }

void BuildCoastalStrike(LevelContext& level) {
  AddLandscape(level, Landscape::Coast);

  SceneObject& radar = AddGroup(level, "RadarSites");
  AddGroundTarget(level, radar, "Radar", -150.0f, 2600.0f, 60, {12, 14, 12});
  AddGroundTarget(level, radar, "Radar", 150.0f, 3400.0f, 60, {12, 14, 12});
  CloseGroup(level, radar, "Logic");

  SceneObject& guns = AddGroup(level, "BeachGuns");
  for (float z : {4800.0f, 5400.0f, 6000.0f})
    AddGroundTarget(level, guns, "FlakGun", Shore(z) - 60.0f, z, 50, {10, 6, 10});
  CloseGroup(level, guns, "Logic");

  SceneObject& boats = AddGroup(level, "PatrolBoats");
  AddVehicle(level, boats, "PatrolBoat", {{1600, 7000}, {1600, 8200}}, 8.0f, 60);
  AddVehicle(level, boats, "PatrolBoat", {{2000, 8200}, {2000, 7000}}, 8.0f, 60);
  CloseGroup(level, boats, "Logic");

  AddLevelFlow(level, {0.0f, 350.0f, 0.0f}, 0.0f,
               {{"Two radar sites on the cliffs see everything that flies. Put their eyes out: "
                 "press Chase to lock on, hold Fire.",
                 &radar},
                {"The beach guns are blind now. Three flak guns dug into the sand: silence them "
                 "before the landing craft come in.",
                 &guns},
                {"Two patrol boats are running for the harbour with the radar's last plots. "
                 "Catch them over open water.",
                 &boats}});
  AddFuelTank(level, 0.0f);
}

}  // namespace

const ShippedLevel kCoastalStrike{
    .title = "Coastal Strike",
    .description =
        "Blind the coast before the landing: radar on the cliffs, flak on the beach, boats "
        "running for the harbour.",
    .objective = "Destroy 2 radars, 3 flak guns and 2 patrol boats",
    .picture = "coastal_strike",
    .totalEnemies = 7,
    .maxInWaves = 3,
    .build = BuildCoastalStrike};

}  // namespace contrail::content
