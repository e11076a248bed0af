// The flight range as a trial ground: its settings, its log lines, and a
// new player's fight with the assist against low-skill AI planes.
#include "support/trial_ground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/flight_range_trial.h"
#include "platform/core/scene_object.h"
#include "platform/kits/damage.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace contrail::testing {
namespace {

// Feeds one setting at a time, as text, to ReadRangeSettings. A good value must be taken without
// an error, and a bad one must log an error and leave the field at its default.
TEST(TrialGroundSettings, AreReadAndBadValuesKeepTheirDefaults) {
  struct Case {
    const char* name;
    const char* value;
    bool accepted;
  };
  // The bad rows sit at the edges: "3x" starts with a valid number but must be refused whole, and
  // "-1" must not wrap round to 4294967295, the largest 32-bit unsigned value, which is accepted
  // in the row before it.
  const Case cases[] = {
      {"range_enemy", "crossing", true},  {"range_enemy", "tank", false},
      {"range_enemies", "3", true},       {"range_enemies", "0", false},
      {"range_enemies", "3x", false},     {"range_skill", "0.75", true},
      {"range_skill", "1.5", false},      {"range_skill", "", false},
      {"range_seed", "4294967295", true}, {"range_seed", "-1", false},
  };
  const content::RangeSettings defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    // A new capture for each row, made before the settings are read, keeps one row's errors out of
    // the next row's check.
    LogCapture logged;
    Settings settings;
    settings.Set(c.name, c.value);
    const content::RangeSettings read = content::ReadRangeSettings(settings);
    EXPECT_EQ(logged.errors().empty(), c.accepted);
    const std::string name = c.name;
    // Only the field the row names is compared. The numeric checks below expect fixed values (3,
    // 0.75 and 4294967295), so a new accepted row with another number needs its check changed too.
    if (name == "range_enemy") {
      EXPECT_EQ(read.enemy, c.accepted ? c.value : defaults.enemy);
    }
    if (name == "range_enemies") {
      EXPECT_EQ(read.enemies, c.accepted ? 3 : defaults.enemies);
    }
    if (name == "range_skill") {
      EXPECT_FLOAT_EQ(read.skill, c.accepted ? 0.75f : defaults.skill);
    }
    if (name == "range_seed") {
      EXPECT_EQ(read.seed, c.accepted ? 4294967295u : defaults.seed);
    }
  }
}

// Chase on, fire held, nothing else: three low-skill AI planes all fall
// within two minutes of game time, and the referee logs each kill.
TEST(TrialGround, TheAssistDownsThreeLowSkillAiPlanes) {
  // Three seeds, so that the result does not hang on one lucky run.
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    LogCapture logged;
    TrialSetup setup;
    setup.seed = seed;
    const TrialResult run = RunTrialGround(setup);
    EXPECT_EQ(run.destroyed, 3);
    EXPECT_FALSE(run.playerDestroyed);
    EXPECT_GT(run.clearedAt, 0.0);
    const std::vector<std::string> lines = logged.Texts("log");
    int kills = 0;
    // rfind from position 0 tests for a prefix, which passes over lines such as "A destroyed" that
    // do not start with "range: ".
    for (const std::string& line : lines)
      if (line.rfind("range: ", 0) == 0) {
        ++kills;
        // Pins the running count but leaves the time open. As kills goes up first, the lines must
        // read 1, 2, 3 in that order, and any other "range: " line, such as the player's death,
        // fails here.
        EXPECT_EQ(line.find("range: " + std::to_string(kills) + " of 3 destroyed at "), 0u) << line;
      }
    EXPECT_EQ(kills, 3);
  }
}

TEST(TrialGround, CrossingDronesFallToo) {
  LogCapture logged;
  TrialSetup setup;
  // Seed and skill stay at the setup's defaults; only the kind and number of targets change.
  setup.enemy = "crossing";
  setup.enemies = 2;
  EXPECT_EQ(RunTrialGround(setup).destroyed, 2);
}

class RefereeTest : public EngineTest {};

TEST_F(RefereeTest, LogsKillsWithTheTimeSinceTheStartAndThePlayersDeath) {
  // Without this lead the time since the start and the game's own clock would agree, and the test
  // could not tell which of them is logged.
  Frames(60);  // the range starts a second into the game
  // The total in the log comes from this field: just one object tagged Enemy is made below, yet
  // the line must say "1 of 2".
  world().CreateObject("RangeReferee").AddComponent<content::RangeReferee>().enemies = 2;
  // The tag is what sets the three targets apart: the enemy is counted, the untagged barn gets no
  // "range: " line, and the player gets one of its own.
  const auto target = [this](const char* name, const char* tag) -> DamageManager& {
    SceneObject& object = world().CreateObject(name);
    object.SetTag(tag);
    return object.AddComponent<DamageManager>();
  };
  DamageManager& first = target("A", "Enemy");
  DamageManager& scenery = target("Barn", "Untagged");
  DamageManager& player = target("Me", "Player");
  // 150 frames at 60 a second are the 2.5 s expected below. Counted from the beginning of the game
  // it would be 210 frames, or 3.5 s.
  Frames(150);
  first.ApplyDamage(100);
  scenery.ApplyDamage(100);
  player.ApplyDamage(100);
  // No frame runs between the damage and this check, so the lines must be logged within
  // ApplyDamage itself, each object's own line before the referee's.
  EXPECT_EQ(logged.Texts("log"), (std::vector<std::string>{
                                     "A destroyed", "range: 1 of 2 destroyed at 2.5 s",
                                     "Barn destroyed", "Me destroyed", "range: player destroyed"}));
}

}  // namespace
}  // namespace contrail::testing
