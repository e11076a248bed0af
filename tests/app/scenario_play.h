#pragma once
// Plays a scenario from a string and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"

namespace contrail {

struct Played {
  int status;
  std::string output;
  std::vector<std::string> lines;
};

inline Played PlayScenario(const std::string& scenario, const RunnerOptions& options) {
  std::istringstream in(scenario);
  std::ostringstream out;
  Played run{RunScenario(in, out, options), out.str(), {}};
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

}  // namespace contrail
