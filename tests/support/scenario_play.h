#pragma once
// Plays a scenario through the runner in this process and keeps what it
// printed, each line without its frame number, for tests to pick through.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"

namespace contrail::testing {

struct Played {
  int status;
  std::vector<std::string> lines;  // without their frame numbers
};

inline Played Play(std::istream& scenario) {
  std::ostringstream out;
  Played run{RunScenario(scenario, out, {}), {}};
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    const bool numbered = !line.empty() && line[0] >= '0' && line[0] <= '9';
    run.lines.push_back(numbered ? line.substr(line.find(' ') + 1) : line);
  }
  return run;
}

inline Played PlayFile(const std::filesystem::path& file) {
  std::ifstream scenario(file);
  if (!scenario) return {-1, {"cannot read " + file.string()}};
  return Play(scenario);
}

// The lines from the first one equal to `from` up to, not including, the
// first one equal to `to` after it.
inline std::vector<std::string> Between(const std::vector<std::string>& lines,
                                        const std::string& from, const std::string& to) {
  auto begin = std::find(lines.begin(), lines.end(), from);
  return {begin, std::find(begin, lines.end(), to)};
}

inline std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                         const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace contrail::testing
