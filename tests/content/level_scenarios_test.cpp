// The shipped levels played through from the menu, with the player's inputs
// only (tests/scenarios/level-N-*.scenario): each ends on its complete panel
// with the score, kills and time the level's record promises.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/initial_save.h"
#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

Played PlayLevel(const std::string& file) {
  return PlayFile(std::filesystem::path(__FILE__).parent_path() / "../scenarios" / file);
}

// The value a "text: NAME = "…"" line shows, or "" when there is none.
std::string Shown(const std::vector<std::string>& lines, const std::string& name) {
  const std::string prefix = "text: " + name + " = \"";
  for (const std::string& line : lines)
    if (line.starts_with(prefix))
      return line.substr(prefix.size(), line.size() - prefix.size() - 1);
  return "";
}

class LevelPlaythrough : public ::testing::TestWithParam<int> {};

TEST_P(LevelPlaythrough, EndsOnTheCompletePanelWithEveryEnemyDown) {
  static const char* const kFiles[] = {"",
                                       "level-1-coastal-strike.scenario",
                                       "level-2-canyon-run.scenario",
                                       "level-3-convoy-hunt.scenario",
                                       "level-4-mountain-intercept.scenario",
                                       "level-5-carrier-strike.scenario",
                                       "",
                                       "level-7-night-shuttle.scenario",
                                       "level-8-sky-fortress.scenario"};
  const int level = GetParam();
  const Played run = PlayLevel(kFiles[level]);
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());

  const std::vector<std::string> ending = Between(run.lines, "music: LevelComplete", "");
  EXPECT_THAT(ending, Contains("active: levelCompleteMenu = true"));
  EXPECT_THAT(Matching(run.lines, "music: LevelFailed"), IsEmpty());
  const int enemies = content::InitialSave().data.levelModel[level].totalEnemies;
  EXPECT_EQ(Shown(ending, "Kills"), std::to_string(enemies));
  EXPECT_EQ(Shown(ending, "Score"), std::to_string(enemies * 50));
  const std::string time = Shown(ending, "Timetaken");  // minutes:seconds, "01:12"
  const auto digit = [&time](std::size_t i) { return time[i] >= '0' && time[i] <= '9'; };
  EXPECT_TRUE(time.size() == 5 && time[2] == ':' && digit(0) && digit(1) && digit(3) && digit(4))
      << time;

  // Heard: the engine and the lesson's typing in every level; each ring's
  // chime where there are rings; the carrier's lock as well as the chase's
  // (taken up twice in Carrier Strike).
  EXPECT_THAT(Matching(run.lines, "sound: EngineLoop"), Not(IsEmpty()));
  EXPECT_THAT(Matching(run.lines, "sound: TypingTick"), Not(IsEmpty()));
  const std::size_t rings[] = {3, 0, 6, 0, 0, 0, 6, 0, 0};
  EXPECT_EQ(Matching(run.lines, "sound: RingChime").size(), rings[level]);
  const std::size_t locks[] = {1, 1, 1, 1, 1, 3, 0, 1, 1};
  EXPECT_EQ(Matching(run.lines, "sound: LockTone").size(), locks[level]);
}

// Level 6 is won by a landing flown to a stop, which a script of inputs
// cannot fly: the autoplay's pilot lands it (tests/autoplay).
INSTANTIATE_TEST_SUITE_P(ShippedMissions, LevelPlaythrough, ::testing::Values(1, 2, 3, 4, 5, 7, 8));

TEST(LevelPlaythrough, FlightSchoolTeachesItsSevenLessonsAndOpensTheFirstMission) {
  const Played run = PlayLevel("level-0-flight-school.scenario");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());
  const std::vector<std::string> level = Between(run.lines, "scene: GamePlay 2", "");
  for (const char* done :
       {"log: ***********", "active: TutorialEnemy = true", "log: balloon Completed",
        "log: MovingPlaneTarget Completed", "log: GroundTarget Completed", "log: enemy is null",
        "active: TutorialDialogue = true", "pref: Tutorial = 1", "pref: MaxPlayed = 1"})
    EXPECT_THAT(level, Contains(done));
  EXPECT_EQ(Matching(level, "log: Balloon destroyed").size(), 3u);
  // The save written by the tutorial's end holds the first mission open.
  const std::vector<std::string> save = Matching(level, "pref: GameState_N = ");
  ASSERT_EQ(save.size(), 1u);
  const std::size_t second = save[0].find("\"Coastal Strike\"");
  ASSERT_NE(second, std::string::npos);
  const std::string record = save[0].substr(second, save[0].find("\"Canyon Run\"") - second);
  EXPECT_NE(record.find("\"locked\":false"), std::string::npos) << record;
}

// The night shuttle starts on the ground: the mission arms the low-altitude
// warning, yet taxiing between the stands shows no pull-up sign.
TEST(LevelPlaythrough, ThePullUpSignWaitsUntilAGroundStartHasClimbed) {
  const Played run = PlayLevel("level-7-night-shuttle.scenario");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  const std::vector<std::string> taxiing =
      Between(run.lines, "scene: GamePlay 2", "log: objective 3 of 3");
  ASSERT_THAT(taxiing, Contains("log: objective 2 of 3"));
  EXPECT_THAT(Matching(taxiing, "log: Pull Up"), IsEmpty());
}

}  // namespace
}  // namespace contrail::testing
