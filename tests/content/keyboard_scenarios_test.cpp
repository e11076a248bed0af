// The game played from the keyboard alone (tests/scenarios/keys-*.scenario)
// or a game controller alone (pad-*.scenario): no pointer, no virtual
// control pressed by name, only keys through the player's bindings or a
// controller's buttons and stick, from the menu to the end panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

std::filesystem::path ScenarioFile(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "../scenarios" / name;
}

// The commands a pointer or a test's hand would use instead of a key.
std::vector<std::string> NonKeyCommands(const std::filesystem::path& file) {
  std::vector<std::string> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string word = line.substr(0, line.find(' '));
    for (const char* command : {"click", "down", "up", "stick", "hold", "release", "tap"})
      if (word == command) found.push_back(line);
  }
  return found;
}

struct KeyboardRun {
  const char* file;
  const char* endPanel;
};

class KeyboardPlay : public ::testing::TestWithParam<KeyboardRun> {};

TEST_P(KeyboardPlay, ALevelIsFinishedByKeysAloneWithTheHudHiddenBehindItsEnd) {
  const std::filesystem::path file = ScenarioFile(GetParam().file);
  EXPECT_THAT(NonKeyCommands(file), IsEmpty());
  const Played run = PlayFile(file);
  ASSERT_EQ(run.status, 0) << run.lines.back();
  EXPECT_THAT(Matching(run.lines, "error:"), IsEmpty());
  EXPECT_THAT(run.lines, Contains(std::string("active: ") + GetParam().endPanel + " = true"));
  EXPECT_THAT(run.lines, Contains("active: Pause = false"));
  EXPECT_THAT(Matching(run.lines, "music: LevelFailed"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, KeyboardPlay,
    ::testing::Values(KeyboardRun{"keys-level-0-flight-school.scenario", "TutorialDialogue"},
                      KeyboardRun{"keys-level-1-coastal-strike.scenario", "levelCompleteMenu"},
                      KeyboardRun{"pad-level-0-flight-school.scenario", "TutorialDialogue"}));

}  // namespace
}  // namespace contrail::testing
