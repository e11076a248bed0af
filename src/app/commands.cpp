#include "app/commands.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/build_identity.h"
#include "content/game_data.h"

namespace contrail::app {

int RunScenarioFile(const std::filesystem::path& file, RunnerOptions& options) {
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
  return RunScenario(in, std::cout, options);
}

// The table goes to standard output after the progress lines; in a window
// each frame is drawn (and paced by the display), so a person can watch.
int RunAutoplay(CommandLine& line, const WindowHooks& window) {
  autoplay::Options& options = line.autoplay;
  options.dataFolder = line.options.dataFolder;
  options.settings = line.options.settings;
  options.progressBar = isatty(STDOUT_FILENO) == 1;
  options.build = std::string(BuildIdentity());
  options.runFrame = window.runFrame;
  options.beforeEngineEnds = window.beforeEngineEnds;
  bool allCompleted = true;
  const std::uint32_t firstSeed = options.seed;
  for (int run = 0; run < line.repeat; ++run) {
    options.seed = firstSeed + static_cast<std::uint32_t>(run);
    if (line.repeat > 1)
      std::cout << "run " << run + 1 << " of " << line.repeat << ", seed " << options.seed << '\n';
    const autoplay::Report report = autoplay::Run(options, std::cout);
    autoplay::PrintTable(report, std::cout);
    allCompleted = allCompleted && report.allCompleted();
  }
  return allCompleted ? 0 : 1;
}

int RunHeadless(CommandLine& line) {
  if (line.command == Command::Autoplay || line.command == Command::Default)
    return RunAutoplay(line);
  if (line.command == Command::Replay) return RunReplay(line);
  if (!line.scenarioFile)
    return RunScenarioFile(content::FindGameData().folder / "demo.scenario", line.options);
  if (*line.scenarioFile == "-") return RunScenario(std::cin, std::cout, line.options);
  return RunScenarioFile(*line.scenarioFile, line.options);
}

int RunProgram(int argc, char** argv, int (*inWindow)(CommandLine&, char** argv)) {
  CommandLine line;
  switch (Parse(argc, argv, line)) {
    case Parsed::Help:
      PrintUsage(std::cout);
      return 0;
    case Parsed::Version:
      std::cout << "contrail " << BuildIdentity() << '\n';
      return 0;
    case Parsed::UsageError:
      PrintUsage(std::cerr);
      return kUsageError;
    case Parsed::BadSetting:
      return kUsageError;
    case Parsed::Run:
      break;
  }
  // Without its data the game cannot draw or play anything: one line, not
  // an error for every missing file.
  if (const content::GameDataLookup data = content::FindGameData(); !data.error.empty()) {
    std::cerr << "error: " << data.error << '\n';
    return 1;
  }
  return NeedsWindow(line) ? inWindow(line, argv) : RunHeadless(line);
}

}  // namespace contrail::app
