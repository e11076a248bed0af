/*
 * Checks how the window's opening size follows from the display and an optional saved placement,
 * and that a placement survives a save and load while malformed text gives no placement and one
 * logged error.
 */
#include "frontend/window_size.h"

#include <gtest/gtest.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder.h"
#include "support/log_capture.h"

namespace contrail::frontend {
namespace {

TEST(WindowSizeTest, OpensAtTheLargest16By9WithinNinetyPercentOfTheDisplayUpTo1280By720) {
  struct Case {
    glm::ivec2 display, want;
  };
  for (const Case& c : {Case{{800, 600}, {720, 405}}, Case{{1280, 720}, {1152, 648}},
                        Case{{1366, 768}, {1216, 684}}, Case{{1920, 1080}, {1280, 720}},
                        Case{{3840, 2160}, {1280, 720}}, Case{{1080, 1920}, {960, 540}}}) {
    // With no saved placement the result moves in whole 16 by 9 steps: 1366x768 allows 1229x691,
    // the height fits 76 steps, and 76 * 16 by 76 * 9 is 1216x684.
    const glm::ivec2 got = OpeningSize(c.display, std::nullopt);
    EXPECT_EQ(got, c.want) << c.display.x << "x" << c.display.y;
    EXPECT_EQ(got.x * 9, got.y * 16);
  }
  // The player's own size, larger than the default, but never past the display.
  EXPECT_EQ(OpeningSize({1920, 1080}, WindowPlacement{1600, 900, false}), glm::ivec2(1600, 900));
  // A saved size too big for the display is cut to the full 1280x720, not to ninety percent of it.
  EXPECT_EQ(OpeningSize({1280, 720}, WindowPlacement{1600, 900, false}), glm::ivec2(1280, 720));
}

TEST(WindowSizeTest, ThePlacementIsKeptInTheDataFolderAndABadFileIsReportedAndIgnored) {
  const TempFolder temp("window-size");
  DataFolder folder(temp.path());
  EXPECT_FALSE(LoadWindowPlacement(folder));
  SaveWindowPlacement(folder, {1600, 900, true});
  const std::optional<WindowPlacement> read = LoadWindowPlacement(folder);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 1600);
  EXPECT_EQ(read->height, 900);
  EXPECT_TRUE(read->fullscreen);

  // In order: not an object, height missing, sizes too small, a number where fullscreen needs a
  // boolean, and not JSON at all.
  for (const char* bad : {"[]", "{\"width\": 800}", "{\"width\": 10, \"height\": 10}",
                          "{\"width\": 800, \"height\": 600, \"fullscreen\": 1}", "not json"}) {
    // A new capture for each input keeps the count of one error per input.
    testing::LogCapture log;
    EXPECT_FALSE(ParseWindowPlacement(bad)) << bad;
    ASSERT_EQ(log.errors().size(), 1u) << bad;
    EXPECT_NE(log.errors()[0].find("window.json is not used"), std::string::npos);
  }
}

}  // namespace
}  // namespace contrail::frontend
