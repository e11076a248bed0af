// The autoplay as CI runs it: the whole game from a fresh device, through the
// program's command line, and what it leaves in the save.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/save_json.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

// `status` is the program's exit code, or -1 when the shell did not exit normally. `output` holds
// standard output only.
struct Played {
  int status;
  std::string output;
};

// The command goes through the shell, so `arguments` is split into words there and a caller must
// quote any path inside it. `folder` must already exist, since the shell creates out.txt in it; a
// later run in the same folder overwrites that file.
Played RunAutoplay(const std::string& arguments, const fs::path& folder) {
  const fs::path printed = folder / "out.txt";
  const std::string command = std::string("'") + CONTRAIL_BINARY + "' autoplay " + arguments +
                              " >'" + printed.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::ostringstream text;
  text << std::ifstream(printed).rdbuf();
  // std::system returns a wait status, not the exit code, so the code has to be unpacked before a
  // test can compare it with 0 or 2.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(Autoplay, FinishesTheWholeGameFromAFreshDeviceAndLeavesEveryLevelOpen) {
  const TempFolder temp("contrail-autoplay-test");
  const fs::path device = temp.path() / "device";
  const Played run = RunAutoplay("--data-dir '" + device.string() + "'", temp.path());
  EXPECT_EQ(run.status, 0) << run.output;
  // Each lesson and task is read to its last character before OK.
  EXPECT_NE(run.output.find("  lesson 1: Welcome to flight school. Your engine is cut: press the "
                            "engine button to start it.\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("  lesson 7: "), std::string::npos);
  // The leading newline ties each title to the start of a line, so a mention in the middle of
  // another line does not count as its row.
  for (const char* row : {"0 Flight School ", "1 Coastal Strike ", "2 Canyon Run ",
                          "3 Convoy Hunt ", "4 Mountain Intercept ", "5 Carrier Strike ",
                          "6 High Landing ", "7 Night Shuttle ", "8 Sky Fortress "})
    EXPECT_NE(run.output.find(std::string("\n") + row), std::string::npos) << row;
  EXPECT_NE(run.output.find("9 of 9 levels completed: "), std::string::npos) << run.output;

  PreferenceStore prefs(device / "prefs.json");
  prefs.Load();
  const SaveReadResult save = ReadSaveJson(prefs.GetString("GameState_N"));
  // Must stop the test here: the lines below dereference `save.data`.
  ASSERT_TRUE(save.data) << save.error;
  ASSERT_EQ(save.data->data.levelModel.size(), 9u);
  for (const LevelModelT20& level : save.data->data.levelModel)
    EXPECT_FALSE(level.locked) << level.levelTitle;
}

TEST(Autoplay, ALevelStillLockedOnTheDeviceIsOpenedByPlayingTheLevelsBeforeIt) {
  const TempFolder temp("contrail-autoplay-test");
  const Played run = RunAutoplay("--levels 4-5", temp.path());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("level 4 is locked: playing levels 0 to 3 first\n"),
            std::string::npos)
      << run.output;
  // Levels 0 to 3 played to open the way plus the requested 4 and 5 make six.
  EXPECT_NE(run.output.find("6 of 6 levels completed: "), std::string::npos) << run.output;
  // The run must also end at the range's upper bound, so level 6 may not appear anywhere.
  EXPECT_EQ(run.output.find("6 High Landing"), std::string::npos) << run.output;
}

TEST(Autoplay, ABadRangeOrSeedIsAUsageError) {
  const TempFolder temp("contrail-autoplay-test");
  // In order: a reversed range, a non-number, a range without an end, a negative seed, a
  // fractional seed and an option without its value.
  for (const char* arguments :
       {"--levels 5-2", "--levels x", "--levels 1-", "--seed -1", "--seed 1.5", "--levels"})
    EXPECT_EQ(RunAutoplay(arguments, temp.path()).status, 2) << arguments;
}

}  // namespace
}  // namespace contrail
