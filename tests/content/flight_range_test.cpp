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

// The scenario as shipped, found beside this file's folder.
const fs::path kScenario = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                           "scenarios" / "flight-range.scenario";

TEST(FlightRangeScenario, ChasesAndShootsDownTheDrone) {
  const TempFolder temp("contrail-flight-range");
  const fs::path output = temp.path() / "out.txt";
  const std::string command = std::string("'") + CONTRAIL_BINARY + "' --data-dir '" +
                              (temp.path() / "data").string() + "' scenario '" +
                              kScenario.string() + "' >'" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::vector<std::string> lines;
  std::ifstream printed(output);
  for (std::string line; std::getline(printed, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines.back();

  const auto has = [&](const std::string& part) {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(" scene: FlightRange 4"));
  EXPECT_TRUE(has(" log: EnemyPlane1 destroyed"));
  EXPECT_TRUE(has(" log: range: 1 of 1 destroyed at "));
  EXPECT_FALSE(has(" error: "));
  EXPECT_EQ(lines.back().rfind("ok: ", 0), 0u) << lines.back();
}

}  // namespace
}  // namespace contrail::testing
