// Level 8: the last fight. A screen of the enemy's best pilots, then the
// flying fortress itself with its escort, heading for the capital behind
// the start: if the fortress or any raider reaches it, the war is lost.
// Left alone the fortress gets there 150 s after it comes on; the tank
// lasts 360 s, so it is in sight of the capital before the fuel is out.
#include "content/levels.h"
#include "content/mission_setup.h"

namespace contrail::content {

namespace {

void BuildSkyFortress(LevelContext& level) {
  AddLandscape(level, Landscape::Coast);

  SceneObject& screen = AddGroup(level, "FighterScreen");
  for (int k = 0; k < 3; ++k)
    AddFighter(level, screen, "Ace", {-1200.0f + 1200.0f * static_cast<float>(k), 600.0f, 6000.0f},
               180.0f, 0.5f);
  CloseGroup(level, screen, "Logic");

  SceneObject& fortress = AddGroup(level, "Fortress");
  AddDrone(level, fortress, "SkyFortress", {0.0f, 700.0f, 5000.0f}, 180.0f, 45.0f, 600);
  for (int k = 0; k < 2; ++k)
    AddFighter(level, fortress, "FortressEscort",
               {-300.0f + 600.0f * static_cast<float>(k), 750.0f, 4800.0f}, 180.0f, 0.5f);
  CloseGroup(level, fortress, "Logic");

  AddFailZone(level, "Capital", {0.0f, 700.0f, -2000.0f}, {3000.0f, 300.0f, 300.0f});
  AddLevelFlow(level, {0.0f, 450.0f, 0.0f}, 0.0f,
               {{"This is the whole war. Three aces fly ahead of the fortress to clear its way. "
                 "Break them.",
                 &screen},
                {"The fortress itself, and its last two escorts. It is slow and it is armoured: "
                 "stay on it. It must not reach the capital.",
                 &fortress}});
  AddFuelTank(level, 5.0f);
}

}  // namespace

const ShippedLevel kSkyFortress{
    .title = "Sky Fortress",
    .description =
        "The last fight: three aces, then the armoured fortress and its escort, heading for "
        "the capital.",
    .objective = "Break 3 aces, then the fortress and its 2 escorts",
    .picture = "sky_fortress",
    .totalEnemies = 6,
    .maxInWaves = 3,
    .build = BuildSkyFortress};

}  // namespace contrail::content
