// Level 2: the canyon. A ring course low along the canyon floor, then two
// bandits waiting above the rim.
#include "content/levels.h"
#include "content/mission_setup.h"

namespace contrail::content {

namespace {

// Each group is opened, filled and closed before the next, and the flow comes after both because
// its steps point at them.
void BuildCanyonRun(LevelContext& level) {
  AddLandscape(level, Landscape::Canyon);

  SceneObject& rings = AddGroup(level, "CanyonRings");
  std::vector<glm::vec3> course;
  // Rings stand 900 apart from z = 1200 to z = 5700, at the same height of 130 as the start
  // position.
  for (int i = 0; i < 6; ++i) course.push_back({0.0f, 130.0f, 1200.0f + 900.0f * i});
  AddRingCourse(level, rings, course);
  CloseGroup(level, rings, "Logic");

  SceneObject& bandits = AddGroup(level, "RimBandits");
  // The bandits are 2800 and 3300 past the last ring, 300 to either side of the course and more
  // than 300 above it.
  AddFighter(level, bandits, "Bandit", {-300.0f, 450.0f, 8500.0f}, 180.0f, 0.1f);
  AddFighter(level, bandits, "Bandit", {300.0f, 480.0f, 9000.0f}, 180.0f, 0.1f);
  CloseGroup(level, bandits, "Logic");

  // The steps are listed in the order they are played: rings, then bandits.
  AddLevelFlow(level, {0.0f, 130.0f, 0.0f}, 0.0f,
               {{"Stay below the rim, out of their radar. Thread all six rings down the canyon; "
                 "each one lights the next.",
                 &rings},
                {"Two bandits were waiting above the canyon's mouth. Climb out and shoot them "
                 "down.",
                 &bandits}});
  AddFuelTank(level, 0.0f);
}

}  // namespace

// The counts repeat what the builder places, six rings and two fighters, so change them together.
const ShippedLevel kCanyonRun{
    .title = "Canyon Run",
    .description =
        "Slip up the canyon below the enemy's radar, through six rings, then deal with the "
        "bandits waiting at its mouth.",
    .objective = "Fly all 6 rings, then shoot down 2 bandits",
    .picture = "canyon_run",
    .totalEnemies = 2,
    .maxInWaves = 2,
    .build = BuildCanyonRun};

}  // namespace contrail::content
