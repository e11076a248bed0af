// Each shipped level is lost in the ways its text names when the player lets
// it be: left alone with only the panels' OK pressed, no mission completes;
// the bombers reach the town, the saboteur parks at the depot, the fortress
// reaches the capital; a hard touchdown fails the landing. And the flight
// school cannot be failed by reading on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// From a device with every level open to level `level`'s first frame.
std::string EnterLevel(int level) {
  return "device fresh\nlevels open 8\nboot\nuntil scene: Menu 1 15\nframes 1\nclick Play\nframes 1\nclick selectButton\n"
         "frames 1\nclick selectButton\nframes 1\nclick LevelButton " +
         std::to_string(level) + "\nuntil scene: GamePlay 2 5\nframes 1\n";
}

Played PlayText(const std::string& text) {
  std::istringstream scenario(text);
  return Play(scenario);
}

// A shipped level's scenario up to and including its line starting with `upTo`.
std::string ScenarioUpTo(const std::string& file, const std::string& upTo) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../scenarios" / file);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    text += line + "\n";
    if (line.starts_with(upTo)) return text;
  }
  ADD_FAILURE() << file << " has no line " << upTo;
  return text;
}

TEST(LevelThreats, NoMissionCompletesWithOnlyThePanelsOkPressedForTenMinutes) {
  struct Case {
    int level;
    const char* fail;  // the line before the first fail, where the level names one to expect
  };
  for (const Case c : {Case{1, nullptr}, Case{2, nullptr}, Case{3, nullptr},
                       Case{4, "log: enemy reached"}, Case{5, nullptr},
                       Case{6, "log: you ran out of fuel"}, Case{7, nullptr}, Case{8, nullptr}}) {
    SCOPED_TRACE(c.level);
    std::string text = EnterLevel(c.level);
    for (int press = 0; press < 200; ++press) text += "key Return\nwait 3\n";
    const Played run = PlayText(text);
    EXPECT_EQ(run.status, 0) << run.lines.back();
    EXPECT_THAT(run.lines, Contains("scene: GamePlay 2"));
    EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());
    EXPECT_THAT(Matching(run.lines, "music: LevelComplete"), IsEmpty());
    if (!c.fail) continue;
    const std::vector<std::string> fails = Matching(run.lines, "music: LevelFailed");
    EXPECT_THAT(fails, Not(IsEmpty()));
    if (fails.empty()) continue;
    EXPECT_THAT(Between(run.lines, "scene: GamePlay 2", fails[0]), Contains(c.fail));
  }
}

TEST(LevelThreats, TheSaboteurLeftAloneBlowsUpTheDepotAndNoMissionIsAccomplished) {
  const Played run =
      PlayText(ScenarioUpTo("level-7-night-shuttle.scenario", "until objective 3 of 3") +
               "click okeyObj\nuntil log: enemy reached 300\nuntil music: LevelFailed 5\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "Mission Accomplished"), IsEmpty());
  EXPECT_THAT(Matching(run.lines, "music: LevelComplete"), IsEmpty());
}

TEST(LevelThreats, TheFortressLeftAloneReachesTheCapitalBeforeTheFuelRunsOut) {
  const Played run = PlayText(
      ScenarioUpTo("level-8-sky-fortress.scenario", "until objective 2 of 2") +
      "click okeyObj\nup FireBool\ndown ChaseBool\nup ChaseBool\n"  // the chase off
      "until log: enemy reached 300\nuntil music: LevelFailed 5\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "you ran out of fuel"), IsEmpty());
  EXPECT_THAT(Matching(run.lines, "music: LevelComplete"), IsEmpty());
}

TEST(LevelThreats, HighLandingIsFailedByATouchdownAtCruiseOnTheStrip) {
  // Left alone the plane cruises down the valley over the strip; a touch of
  // the stick 53 s in puts it onto the runway at cruise speed, sinking.
  const Played run = PlayText(EnterLevel(6) +
                              "wait 0.5\nclick okeyObj\nwait 53\nstick 0 0.1\nwait 1\n"
                              "stick 0 0\nuntil log: Hard landing 15\nuntil music: LevelFailed 5\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "destroyed"), IsEmpty());
  EXPECT_THAT(Matching(run.lines, "LandingStrip"), IsEmpty());
  EXPECT_THAT(Matching(run.lines, "music: LevelComplete"), IsEmpty());
}

TEST(LevelThreats, TheFlightSchoolHoldsThePlaneLevelUntilTheEngineIsStarted) {
  const Played run = PlayText(
      "device fresh\nboot\nuntil scene: Menu 1 15\nframes 1\nclick Play\nframes 1\n"
      "click selectButton\nframes 1\nclick selectButton\nframes 1\nclick LevelButton 0\n"
      "until scene: GamePlay 2 5\nframes 1\nuntil lesson 1 of 7 3\nclick okeytutorial\n"
      "show pose Trainer\nwait 20\nshow pose Trainer\nclick ignationButton\n"
      "until lesson 2 of 7 10\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "destroyed"), IsEmpty());
  EXPECT_THAT(Matching(run.lines, "music: LevelFailed"), IsEmpty());
  const std::vector<std::string> poses = Matching(run.lines, "pose: Trainer = ");
  ASSERT_EQ(poses.size(), 2u);
  // X Y Z PITCH ROLL HEADING SPEED ALTITUDE: the height and the attitude kept.
  const auto field = [](const std::string& pose, int k) {
    std::istringstream in(pose.substr(pose.find('=') + 1));
    float value = 0;
    for (int i = 0; i <= k; ++i) in >> value;
    return value;
  };
  EXPECT_NEAR(field(poses[1], 1), field(poses[0], 1), 1.0f);
  EXPECT_NEAR(field(poses[1], 3), 0.0f, 1.0f);
  EXPECT_GT(field(poses[1], 2), field(poses[0], 2) + 100.0f);  // gliding on
}

}  // namespace
}  // namespace contrail::testing
