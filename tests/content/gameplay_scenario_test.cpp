// The level scenarios of tests/scenarios/, played through the runner: what
// the player sees and hears from the menu into a level and out of it again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

Played PlayLevelScenario(const char* name) {
  return PlayFile(std::filesystem::path(__FILE__).parent_path() / "../scenarios" / name);
}

// The lines after the n-th (from 1) one equal to `line`.
std::vector<std::string> AfterNth(const std::vector<std::string>& lines, const std::string& line,
                                  int n) {
  auto at = lines.begin();
  for (int seen = 0; at != lines.end(); ++at)
    if (*at == line && ++seen == n) return {at + 1, lines.end()};
  return {};
}

// Everything heard or shown as an advert, in order.
std::vector<std::string> Effects(const std::vector<std::string>& lines) {
  std::vector<std::string> effects;
  for (const std::string& line : lines)
    for (const char* channel : {"ad: ", "sound: ", "music: ", "audio: ", "scene: "})
      if (line.starts_with(channel)) effects.push_back(line);
  return effects;
}

TEST(LevelScenario, PauseFreezesTheLevelResumeRunsItAndTheMenuIsOneButtonAway) {
  const Played run = PlayLevelScenario("level-pause.scenario");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());

  const std::vector<std::string> level = Between(run.lines, "scene: GamePlay 2", "");
  EXPECT_THAT(level, Contains("log: playing level 0"));
  for (const char* shown : {"active: Level0 = false", "active: Level1 = true",
                            "active: Trainer = true", "active: PauseMenu = false"})
    EXPECT_THAT(level, Contains(shown));

  // Pause: time stops, the sound pauses, interstitial 6, then the click.
  const std::vector<std::string> resumed = AfterNth(level, "active: PauseMenu = false", 2);
  const std::vector<std::string> paused(
      std::find(level.begin(), level.end(), "text: textTime = \"00:02\"") + 1,
      level.end() - static_cast<std::ptrdiff_t>(resumed.size()));
  EXPECT_THAT(Effects(paused),
              ElementsAre("audio: paused", "ad: interstitial 6", "sound: ButtonClick",
                          "audio: resumed", "sound: ButtonClick"));
  EXPECT_THAT(paused, Contains("active: PauseMenu = true"));
  EXPECT_THAT(paused, Contains("time: scale=0 game=12.116667 real=12.133333"));
  EXPECT_THAT(paused, Contains("time: scale=0 game=12.116667 real=13.133333"));
  EXPECT_THAT(Matching(paused, "text: textTime"),
              ElementsAre("text: textTime = \"00:02\"", "text: textTime = \"00:02\""));

  // Resume, then pause again and back to the menu at full speed.
  EXPECT_THAT(resumed, Contains("time: scale=1 game=12.133333 real=13.15"));
  EXPECT_THAT(Effects(Between(resumed, "ad: interstitial 6", "")),
              ElementsAre("ad: interstitial 6", "sound: ButtonClick", "audio: resumed",
                          "sound: ButtonClick", "scene: Menu 1"));
  EXPECT_THAT(Between(resumed, "scene: Menu 1", ""), Contains(StartsWith("time: scale=1 ")));
}

TEST(LevelScenario, ACrashFailsTheLevel) {
  const Played run = PlayLevelScenario("level-crash.scenario");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());

  const std::vector<std::string> level = Between(run.lines, "scene: GamePlay 2", "scene: Menu 1");
  const std::vector<std::string> ending = Between(level, "log: Trainer destroyed", "");
  ASSERT_FALSE(ending.empty());
  EXPECT_THAT(Effects(ending), ElementsAre("sound: ExplosionGround", "music: LevelFailed",
                                           "ad: interstitial 6", "sound: ButtonClick"));
  for (const char* shown :
       {"active: gameoverMenu = true", "active: levelCompleteMenu = false",
        "text: failScore = \"0\"", "text: FailKills = \"0\"", "fill: PlayerHealthbar = 0"})
    EXPECT_THAT(ending, Contains(shown));
  EXPECT_THAT(ending, Contains(StartsWith("time: scale=0 ")));
  EXPECT_THAT(Matching(ending, "text: FailTimeTaken = \""), Not(IsEmpty()));
  EXPECT_THAT(AfterNth(run.lines, "scene: Menu 1", 2), Contains(StartsWith("time: scale=1 ")));
}

TEST(LevelScenario, ACompletedLevelOpensTheNextOneInTheGrid) {
  const Played run = PlayLevelScenario("level-1-coastal-strike.scenario");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());

  const std::vector<std::string> before = Between(run.lines, "scene: Menu 1", "scene: GamePlay 2");
  EXPECT_THAT(before, Contains("active: lockedImage = true"));

  const std::vector<std::string> level = Between(run.lines, "scene: GamePlay 2", "scene: Menu 1");
  EXPECT_THAT(level, Contains("active: Interceptor = true"));
  EXPECT_THAT(level, Contains("active: ObjectivePanel = true"));
  EXPECT_THAT(level, Contains(StartsWith("time: scale=0 ")));  // frozen while the task is read
  EXPECT_EQ(Matching(level, "log: Radar destroyed").size(), 2u);
  EXPECT_EQ(Matching(level, "log: FlakGun destroyed").size(), 3u);
  EXPECT_EQ(Matching(level, "log: PatrolBoat destroyed").size(), 2u);
  // The fight is heard: the engine, the gun, the hits it lands, the targets blowing up.
  for (const char* heard : {"sound: EngineLoop", "sound: GunBurst", "sound: HitGiven",
                            "sound: ExplosionGround", "sound: TypingTick"})
    EXPECT_THAT(level, Contains(heard));
  const std::vector<std::string> ending = Between(level, "music: LevelComplete", "");
  // The gun goes on for the two seconds before the panel.
  std::vector<std::string> told = Effects(ending);
  std::erase(told, "sound: GunBurst");
  EXPECT_THAT(told, ElementsAre("music: LevelComplete", "music: LevelComplete",
                                "ad: interstitial 6", "sound: ButtonClick"));
  for (const char* shown :
       {"active: levelCompleteMenu = true", "active: rateUS = true", "text: Score = \"350\"",
        "text: Kills = \"7\"", "pref: MaxPlayed = 2", "pref: selectedTruck = 1"})
    EXPECT_THAT(ending, Contains(shown));
  EXPECT_THAT(Matching(ending, "text: Timetaken = \""), Not(IsEmpty()));
  EXPECT_THAT(ending, Contains(StartsWith("time: scale=0 ")));
  // The save written at once holds the third level open.
  const std::vector<std::string> save = Matching(ending, "pref: GameState_N = ");
  ASSERT_EQ(save.size(), 1u);
  const std::size_t third = save[0].find("\"Canyon Run\"");
  const std::string thirdRecord = save[0].substr(third, save[0].find("\"Convoy Hunt\"") - third);
  EXPECT_NE(thirdRecord.find("\"locked\":false"), std::string::npos) << thirdRecord;

  // Back in the menu the grid shows it open, and it can be flown.
  const std::vector<std::string> back = AfterNth(run.lines, "scene: Menu 1", 2);
  EXPECT_THAT(back, Contains("active: lockedImage = false"));
  EXPECT_THAT(back, Contains("active: Level2 = true"));
}

}  // namespace
}  // namespace contrail::testing
