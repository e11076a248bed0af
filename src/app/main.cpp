// contrail: runs a scenario headless, or the demo scenario when given no command.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario_runner.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kUsage =
    "usage: contrail [OPTIONS] [scenario FILE]\n"
    "  (no command)      play the demo scenario\n"
    "  scenario FILE     play a scenario (FILE - reads standard input)\n"
    "options:\n"
    "  --data-dir DIR    use DIR as the data folder and keep it\n"
    "                    (otherwise each run gets a temporary one)\n"
    "  --set NAME=VALUE  change a setting; repeatable\n"
    "  --serve-root DIR  let serve hand out folders inside DIR too; repeatable\n"
    "                    (otherwise only the scenario's folder and the\n"
    "                    temporary folder)\n"
    "  --help            show this text\n";

constexpr int kUsageError = 2;

struct CommandLine {
  std::optional<std::string> scenarioFile;
  contrail::RunnerOptions options;
};

enum class Parsed { Run, Help, UsageError, BadSetting };

Parsed Parse(int argc, char** argv, CommandLine& line) {
  std::vector<std::string_view> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return Parsed::Help;
    if (arg == "--data-dir" && hasValue) {
      line.options.dataFolder = argv[++i];
    } else if (arg == "--serve-root" && hasValue) {
      line.options.serveRoots.emplace_back(argv[++i]);
    } else if (arg == "--set" && hasValue) {
      // Checked here so a misspelt name stops the program before it starts.
      if (!contrail::Settings().Apply(argv[i + 1])) return Parsed::BadSetting;
      line.options.settings.emplace_back(argv[++i]);
    } else if (arg.starts_with("--")) {
      return Parsed::UsageError;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return Parsed::Run;
  if (positional.size() == 2 && positional[0] == "scenario") {
    line.scenarioFile = std::string(positional[1]);
    return Parsed::Run;
  }
  return Parsed::UsageError;
}

int RunFile(const std::filesystem::path& file, contrail::RunnerOptions& options) {
  const auto cannotRead = [&](int reason) {
    std::cout << "fail: cannot read " << file.string() << ": " << std::strerror(reason) << '\n';
    return 1;
  };
  // A folder opens as a stream on Linux, and then reads as empty.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return cannotRead(EISDIR);
  std::ifstream in(file);
  if (!in) return cannotRead(errno);
  options.baseFolder = file.parent_path().empty() ? "." : file.parent_path();
  return contrail::RunScenario(in, std::cout, options);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  switch (Parse(argc, argv, line)) {
    case Parsed::Help:
      std::cout << kUsage;
      return 0;
    case Parsed::UsageError:
      std::cerr << kUsage;
      return kUsageError;
    case Parsed::BadSetting:
      return kUsageError;
    case Parsed::Run:
      break;
  }
  if (!line.scenarioFile)
    return RunFile(std::filesystem::path(CONTRAIL_SOURCE_DIR) / "scenarios" / "demo.scenario",
                   line.options);
  if (*line.scenarioFile == "-") return contrail::RunScenario(std::cin, std::cout, line.options);
  return RunFile(*line.scenarioFile, line.options);
}
