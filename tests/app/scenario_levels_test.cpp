// `levels open N` opens levels on the device through the game's own save,
// on a fresh device before boot as well as in a running game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/save_json.h"
#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

Played PlayText(const std::string& text) {
  std::istringstream scenario(text);
  return Play(scenario);
}

// Which levels the last shown save has open, in order.
std::vector<bool> OpenInLastShownSave(const std::vector<std::string>& lines) {
  const std::vector<std::string> shown = Matching(lines, "pref: GameState_N = \"");
  if (shown.empty()) return {};
  const std::string& line = shown.back();
  // The save is itself full of quotes, so it is cut from after the first quote of the line to
  // before the last character. A save that cannot be read leaves the list empty, which the
  // callers' size check catches before they index it.
  const std::size_t start = line.find('"') + 1;
  const SaveReadResult save = ReadSaveJson(line.substr(start, line.size() - start - 1));
  std::vector<bool> open;
  if (save.data)
    for (const LevelModelT20& level : save.data->data.levelModel) open.push_back(!level.locked);
  return open;
}

TEST(ScenarioLevels, OpensTheLevelsUpToNOnAFreshDeviceBeforeBoot) {
  const Played run = PlayText("device fresh\nlevels open 3\nshow prefs\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  const std::vector<bool> open = OpenInLastShownSave(run.lines);
  ASSERT_EQ(open.size(), 9u);
  // Levels count from 0, so "open 3" opens four of the nine: 0, 1, 2 and 3.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(open[static_cast<std::size_t>(i)], i <= 3) << i;
}

TEST(ScenarioLevels, OpensThemInTheRunningGameTooWhoseGridThenPlaysThem) {
  // The last number of an "until" is its limit in seconds: the first one waits up to 15 for
  // "scene: Menu 1". Reaching GamePlay after the click on LevelButton 2 shows that the running
  // game took the change, not just the save.
  const Played run = PlayText(
      "device fresh\nboot\nuntil scene: Menu 1 15\nlevels open 2\nframes 1\nclick Play\n"
      "frames 1\nclick selectButton\nframes 1\nclick selectButton\nframes 1\n"
      "click LevelButton 2\nuntil scene: GamePlay 2 5\nshow prefs\n");
  ASSERT_EQ(run.status, 0) << run.lines.back();
  const std::vector<bool> open = OpenInLastShownSave(run.lines);
  ASSERT_EQ(open.size(), 9u);
  EXPECT_TRUE(open[2]);
  EXPECT_FALSE(open[3]);
}

TEST(ScenarioLevels, ALevelThatIsNotShippedOrAWrongVerbFailsTheRun) {
  for (const char* script : {"levels open 9\n", "levels open -1\n", "levels shut 2\n"}) {
    const Played run = PlayText(std::string("device fresh\n") + script);
    EXPECT_EQ(run.status, 1) << script;
    EXPECT_TRUE(run.lines.back().starts_with("fail: line 2: ")) << run.lines.back();
  }
  EXPECT_EQ(PlayText("levels open 9\n").lines.back(), "fail: line 1: no level 9 (0 to 8)");
}

}  // namespace
}  // namespace contrail::testing
