/*
 * Plays the promo scenario through RunScenario with string output and compares chosen lines of
 * what it printed with a fixed list. Play returns the printed lines and hands the exit status back
 * through its reference argument. The test first requires status 0 and no error lines, then
 * filters out the answers that matter and checks them as one ordered sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"

namespace contrail {
namespace {

// Built from this source file's path as the compiler was given it, so the source tree must still
// be in place when the test runs.
const std::filesystem::path kScenarios =
    std::filesystem::path(__FILE__).parent_path() / "../../scenarios";

// The printed lines without their frame numbers.
std::vector<std::string> Play(const std::filesystem::path& file, int& status) {
  std::ifstream in(file);
  std::ostringstream out;
  RunnerOptions options;
  options.baseFolder = file.parent_path();
  status = RunScenario(in, out, options);
  std::vector<std::string> lines;
  std::istringstream printed(out.str());
  // Each line is cut after its first space, so "12 url: x" becomes "url: x". A line without a
  // space stays whole, because npos + 1 wraps round to 0.
  for (std::string line; std::getline(printed, line);)
    lines.push_back(line.substr(line.find(' ') + 1));
  return lines;
}

TEST(PromoScenario, AFreshDeviceShowsTheServedPicturesAndOpensTheirStorePages) {
  int status = 0;
  const std::vector<std::string> lines = Play(kScenarios / "promo.scenario", status);
  ASSERT_EQ(status, 0) << lines.back();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("error: "); }),
            0);

  // The answers in the order the scenario asks for them.
  std::vector<std::string> answers;
  // Most answers are matched by prefix without their value, so "active: adButton = false" would
  // still be collected and fail the comparison below instead of dropping out unseen. The CPK line
  // is matched whole.
  for (const std::string& line : lines)
    if (line.starts_with("active: adButton") || line.starts_with("picture: ") ||
        line.starts_with("url: ") || line.starts_with("pref: DailyCounter") ||
        line.starts_with("pref: weeklyUpdate") || line == "log: ************* CPK: Downloading")
      answers.push_back(line);
  // Comparing whole vectors checks order and number too: a repeated picture or a missing second
  // download fails just as a wrong value does.
  EXPECT_EQ(answers, (std::vector<std::string>{
                         "log: ************* CPK: Downloading",
                         "active: adButton = true",
                         "picture: adImage = com.example.skyrally 96x48",
                         "url: https://play.google.com/store/apps/details?id=com.example.skyrally",
                         "picture: adImage = com.example.tidewatch 96x48",
                         "url: https://play.google.com/store/apps/details?id=com.example.tidewatch",
                         "log: ************* CPK: Downloading",  // a week on
                         "pref: DailyCounter = 1",
                         "pref: weeklyUpdate = 10",
                     }));
}

}  // namespace
}  // namespace contrail
