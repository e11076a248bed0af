/*
 * Plays scenario scripts through the menus and judges them by the exit status and the printed
 * lines. The first test runs the scenario file and cuts its output into stretches with Between, so
 * that an event is checked in the part of the run where it belongs. The others use short inline
 * scripts for a refused click and for the places of widgets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario_play.h"

namespace contrail::testing {
namespace {
using ::testing::Contains;
using ::testing::ElementsAre;

TEST(MenuScenario, AFreshDeviceChoosesPlaneSkinAndLevelAndFlies) {
  // Found from this source file's own path, so the working directory does not matter, but the
  // source tree must be present when the test runs.
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() /
                     "../../scenarios/menu.scenario");
  ASSERT_TRUE(file);
  const Played run = Play(file);
  // The last printed line tells where a failed run stopped.
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_TRUE(Matching(run.lines, "error:").empty());

  // From the menu's arrival to the level: one interstitial per screen, and
  // after each switch the button's click.
  const std::vector<std::string> menu = Between(run.lines, "scene: Menu 1", "scene: GamePlay 2");
  EXPECT_THAT(Matching(menu, "ad: interstitial"),
              ElementsAre("ad: interstitial 1", "ad: interstitial 2", "ad: interstitial 3",
                          "ad: interstitial 4"));
  // Interstitial 1 is left out because it comes with the menu's arrival, not after a button.
  for (const char* ad : {"ad: interstitial 2", "ad: interstitial 3", "ad: interstitial 4"}) {
    // The click must be the very next line, so anything newly printed between the ad and the sound
    // fails here.
    const auto at = std::find(menu.begin(), menu.end(), ad);
    ASSERT_NE(at + 1, menu.end());
    EXPECT_EQ(*(at + 1), "sound: ButtonClick") << ad;
  }
  EXPECT_THAT(menu, Contains("fill: healthFillImage = 0.9"));
  EXPECT_THAT(menu, Contains("active: lockedImage = true"));
  EXPECT_THAT(Between(menu, "ad: interstitial 4", "active: LOADING = true"),
              Contains("sound: ButtonClick"));
  EXPECT_THAT(menu, Contains("active: LOADING = true"));
  // The bare prefix takes in ads of every kind, from the loading panel through the flight until
  // the classic menu.
  EXPECT_TRUE(Matching(Between(run.lines, "active: LOADING = true", "scene: ClassicMenu 3"), "ad:")
                  .empty());
  // Planes count from zero, so 2 is the third.
  EXPECT_THAT(run.lines, Contains("pref: selectedTruck = 2"));

  // The classic menus start on their own and their level buttons lead back.
  const std::vector<std::string> classic = Between(run.lines, "scene: ClassicMenu 3", "");
  EXPECT_THAT(classic, Contains("text: coinsTxt = \"0\""));
  EXPECT_THAT(classic, Contains("active: GarageScene = true"));
  EXPECT_THAT(classic, Contains("active: LevelLock = true"));
  // Looked for only after the classic menu's start; the first arrival at Menu lies earlier and
  // cannot satisfy it.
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
  // A click on a button that cannot be pressed ends the run with status 1, and the reason is its
  // last line.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.back(), "fail: line 9: button LevelButton is not pressable");
}

TEST(MenuScenario, ShowRectTellsWhereAnAuthoredWidgetLies) {
  std::istringstream scenario(R"(device fresh
boot
until scene: Menu 1 15
frames 1
show rect MAIN_MENU
show rect selectButton
click Play
click selectButton
click selectButton
frames 1
show rect levelName 2
)");
  const Played run = Play(scenario);
  EXPECT_EQ(run.status, 0);
  // Compares whole lines, so all four numbers of a rectangle have to match.
  const auto has = [&](const std::string& line) {
    return std::find(run.lines.begin(), run.lines.end(), line) != run.lines.end();
  };
  EXPECT_TRUE(has("rect: selectButton = none"));  // hidden
  // The third card's title: the top row's last card, beside its picture.
  EXPECT_TRUE(has("rect: levelName = 921 594 290 48")) << ::testing::PrintToString(run.lines);
  // Only the first number is pinned here; the other three may change without failing the test.
  EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [](const std::string& l) {
    return l.starts_with("rect: MAIN_MENU = 420 ");
  }));
}

}  // namespace
}  // namespace contrail::testing
