// The whole runner on any script: it ends with one closing line, "ok:" with
// status 0 or "fail:" with status 1, whatever the lines ask. Scripts that
// would run for more than a few seconds of game time are skipped, so that
// each input stays quick.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/scenario_line.h"
#include "app/scenario_runner.h"
#include "fuzz_support.h"

namespace {
using namespace contrail;

constexpr double kMaxSecondsPerLine = 2;

bool Quick(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string raw; std::getline(lines, raw);) {
    const scenario::Line line(raw);
    if (line.size() < 2) continue;
    const std::string& command = line.word(0);
    const std::string& last = line.word(line.size() - 1);
    try {
      if (command == "frames" && scenario::ParseCount(last) > kMaxSecondsPerLine * 60) return false;
      if (command == "wait" && scenario::ParseSeconds(last) > kMaxSecondsPerLine) return false;
      if (command == "until" &&
          !(scenario::IsPlainDecimal(last) && scenario::ParseSeconds(last) <= kMaxSecondsPerLine))
        return false;
    } catch (const scenario::ScenarioError&) {
      // The run fails on this line at once.
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  if (size > 4096 || !Quick(script)) return -1;  // not kept in the corpus
  RunnerOptions options;
  options.baseFolder = fuzz::FreshScratch();
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  const int status = RunScenario(in, out, options);
  const std::string printed = out.str();
  fuzz::Require(!printed.empty() && printed.back() == '\n', "the output ends with a whole line");
  const std::size_t start = printed.rfind('\n', printed.size() - 2);
  const std::string_view closing =
      std::string_view(printed).substr(start == std::string::npos ? 0 : start + 1);
  fuzz::Require(
      status == 0 ? closing.starts_with("ok: ") : status == 1 && closing.starts_with("fail: "),
      "one closing line that matches the status");
  return 0;
}
