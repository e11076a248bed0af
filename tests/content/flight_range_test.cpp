/*
 * Runs the program named by CONTRAIL_BINARY as a child process on scenario files and judges it by
 * its exit status and printed lines. RunScenario collects both into a Printed, which the tests
 * then search by substring.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;

// The shipped scenarios, found beside this file's folder.
const fs::path kScenarios =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "scenarios";

struct Printed {
  bool succeeded = false;
  std::vector<std::string> lines;
  bool Has(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// The options go into the shell command unquoted so that "--set range_seed=4" splits into two
// arguments, while the paths are quoted to keep their spaces. Standard output is redirected before
// 2>&1, so errors land in the same file.
Printed RunScenario(const std::string& scenario, const std::string& options = "") {
  const TempFolder temp("contrail-flight-range");
  const fs::path output = temp.path() / "out.txt";
  const std::string command = std::string("'") + CONTRAIL_BINARY + "' --data-dir '" +
                              (temp.path() / "data").string() + "' " + options + " scenario '" +
                              (kScenarios / scenario).string() + "' >'" + output.string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  Printed printed;
  // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
  // Only a normal exit with 0 counts as success.
  printed.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream file(output);
  for (std::string line; std::getline(file, line);) printed.lines.push_back(line);
  return printed;
}

TEST(FlightRangeScenario, ChasesAndShootsDownTheDrone) {
  const Printed run = RunScenario("flight-range.scenario");
  // Stops here when nothing was printed, because lines.back() is undefined on an empty vector.
  ASSERT_FALSE(run.lines.empty());
  EXPECT_TRUE(run.succeeded) << run.lines.back();
  EXPECT_TRUE(run.Has(" scene: FlightRange 4"));
  EXPECT_TRUE(run.Has(" log: EnemyPlane1 destroyed"));
  EXPECT_TRUE(run.Has(" log: range: 1 of 1 destroyed at "));
  // Heard: the music, both engines, chase mode's lock, the gun, its hits, the kill.
  for (const char* heard : {" music: GameplayTheme", " sound: EngineLoop", " sound: LockTone",
                            " sound: GunBurst", " sound: HitGiven", " sound: ExplosionAir"})
    EXPECT_TRUE(run.Has(heard)) << heard;
  EXPECT_FALSE(run.Has(" error: "));
  // Searching backwards from position 0 can only match at the start, so 0 means the last line
  // begins with "ok: ".
  EXPECT_EQ(run.lines.back().rfind("ok: ", 0), 0u) << run.lines.back();
}

TEST(FlightRangeScenario, TheTrialGroundIsClearedOfThreeAiPlanes) {
  const Printed run = RunScenario("trial-ground.scenario", "--set range_seed=4");
  ASSERT_FALSE(run.lines.empty());
  EXPECT_TRUE(run.succeeded) << run.lines.back();
  EXPECT_TRUE(run.Has(" log: range: 3 of 3 destroyed at "));
  EXPECT_FALSE(run.Has("range: player destroyed"));
  EXPECT_FALSE(run.Has(" error: "));
}

}  // namespace
}  // namespace contrail::testing
