#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"
#include "support/offline_promotion.h"

namespace contrail {
namespace {
using ::testing::Contains;
using ::testing::ElementsAre;

struct Played {
  int status;
  std::vector<std::string> lines;  // without their frame numbers
};

Played Play(std::istream& scenario) {
  std::ostringstream out;
  Played run{RunScenario(scenario, out, {}), {}};
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    const bool numbered = !line.empty() && line[0] >= '0' && line[0] <= '9';
    run.lines.push_back(numbered ? line.substr(line.find(' ') + 1) : line);
  }
  return run;
}

// The lines from the first one equal to `from` up to, not including, the
// first one equal to `to` after it.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
  auto begin = std::find(lines.begin(), lines.end(), from);
  return {begin, std::find(begin, lines.end(), to)};
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

TEST(MenuScenario, AFreshDeviceChoosesPlaneSkinAndLevelAndFlies) {
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() /
                     "../../scenarios/menu.scenario");
  ASSERT_TRUE(file);
  const Played run = Play(file);
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_TRUE(testing::WithoutOfflinePromotion(Matching(run.lines, "error:")).empty());

  // From the menu's arrival to the level: one interstitial per screen, and
  // after each switch the button's click.
  const std::vector<std::string> menu = Between(run.lines, "scene: Menu 1", "scene: GamePlay 2");
  EXPECT_THAT(Matching(menu, "ad: interstitial"),
              ElementsAre("ad: interstitial 1", "ad: interstitial 2", "ad: interstitial 3",
                          "ad: interstitial 4"));
  for (const char* ad : {"ad: interstitial 2", "ad: interstitial 3", "ad: interstitial 4"}) {
    const auto at = std::find(menu.begin(), menu.end(), ad);
    ASSERT_NE(at + 1, menu.end());
    EXPECT_EQ(*(at + 1), "sound: ButtonClick") << ad;
  }
  EXPECT_THAT(menu, Contains("fill: healthFillImage = 0.9"));
  EXPECT_THAT(menu, Contains("active: lockedImage = true"));
  EXPECT_THAT(Between(menu, "ad: interstitial 4", "active: LOADING = true"),
              Contains("sound: ButtonClick"));
  EXPECT_THAT(menu, Contains("active: LOADING = true"));
  EXPECT_TRUE(Matching(Between(run.lines, "active: LOADING = true", "scene: ClassicMenu 3"), "ad:")
                  .empty());
  EXPECT_THAT(run.lines, Contains("pref: selectedTruck = 2"));

  // The classic menus start on their own and their level buttons lead back.
  const std::vector<std::string> classic = Between(run.lines, "scene: ClassicMenu 3", "");
  EXPECT_THAT(classic, Contains("text: coinsTxt = \"0\""));
  EXPECT_THAT(classic, Contains("active: GarageScene = true"));
  EXPECT_THAT(classic, Contains("active: LevelLock = true"));
  EXPECT_THAT(classic, Contains("scene: Menu 1"));
}

TEST(MenuScenario, ALockedLevelCannotBeClicked) {
  std::istringstream scenario(R"(device fresh
boot
until scene: Menu 1 15
frames 1
click Play
click selectButton
click selectButton
frames 1
click LevelButton 3
)");
  const Played run = Play(scenario);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.back(), "fail: line 9: button LevelButton is not pressable");
}

}  // namespace
}  // namespace contrail
