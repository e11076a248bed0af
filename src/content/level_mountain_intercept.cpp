// Level 4: the mountains. Bombers come down the valley for the town behind
// the start; a bomber that reaches it fails the level. Then their escort.
// The tank is small: a factor of 8 empties it in 225 s, and a bomber left
// alone reaches the town after 185 s, so either can end a lost fight.
#include "content/levels.h"
#include "content/mission_setup.h"

namespace contrail::content {

namespace {

void BuildMountainIntercept(LevelContext& level) {
  AddLandscape(level, Landscape::Mountains);

  SceneObject& bombers = AddGroup(level, "Bombers");
  for (int k = 0; k < 3; ++k) {
    const float kf = static_cast<float>(k);
    AddDrone(level, bombers, "Bomber",
             {-200.0f + 200.0f * kf, 420.0f + 20.0f * kf, 7000.0f + 600.0f * kf}, 180.0f, 45.0f,
             150);
  }
  CloseGroup(level, bombers, "Logic");

  SceneObject& escort = AddGroup(level, "Escort");
  for (int k = 0; k < 3; ++k)
    AddFighter(level, escort, "EscortFighter",
               {-700.0f + 700.0f * static_cast<float>(k), 650.0f, 7500.0f}, 180.0f, 0.25f);
  CloseGroup(level, escort, "Logic");

  AddFailZone(level, "ValleyTown", {0.0f, 440.0f, -1500.0f}, {3000.0f, 200.0f, 300.0f});
  AddLevelFlow(level, {0.0f, 400.0f, 0.0f}, 0.0f,
               {{"Three bombers are coming down the valley for the town behind you. None of "
                 "them may get through. Watch your fuel: the tanks were only half filled.",
                 &bombers},
                {"Their escort has turned back to avenge them: three fighters, and better "
                 "pilots than the bandits of the canyon.",
                 &escort}});
  AddFuelTank(level, 8.0f);
}

}  // namespace

const ShippedLevel kMountainIntercept{
    .title = "Mountain Intercept",
    .description =
        "Bombers are coming down the valley for the town. Half-full tanks, and their escort "
        "turns back for you.",
    .objective = "Stop 3 bombers before the town, then 3 escorts",
    .picture = "mountain_intercept",
    .totalEnemies = 6,
    .maxInWaves = 3,
    .build = BuildMountainIntercept};

}  // namespace contrail::content
