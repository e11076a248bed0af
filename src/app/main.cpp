// contrail: opens the game's window, runs a scenario headless, or plays the
// headless demo scenario when given no command and no display.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_game.h"
#include "app/scenario_runner.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kUsage =
    "usage: contrail [OPTIONS] [play | demo | scenario FILE]\n"
    "  (no command)      play in a window when a display is present,\n"
    "                    else the headless demo scenario\n"
    "  play              play in a window\n"
    "  demo              play the headless demo scenario\n"
    "  scenario FILE     play a scenario headless (FILE - reads standard input)\n"
    "options:\n"
    "  --data-dir DIR    use DIR as the data folder and keep it (scenarios\n"
    "                    otherwise get a temporary one; the window the\n"
    "                    player's data folder)\n"
    "  --set NAME=VALUE  change a setting; repeatable\n"
    "  --scene NAME      play: start in scene NAME\n"
    "  --screenshot FILE play: write a PNG of the window, then end\n"
    "  --after SECONDS   play: game time before the screenshot (default 1)\n"
    "  --frames N        play: end after N frames and print the frame times\n"
    "  --no-vsync        play: do not wait for the display between frames\n"
    "  --scenario FILE   play a scenario in a window, to watch it\n"
    "  --serve-root DIR  let serve hand out folders inside DIR too; repeatable\n"
    "                    (otherwise only the scenario's folder and the\n"
    "                    temporary folder)\n"
    "  --help            show this text\n";

constexpr int kUsageError = 2;

enum class Command { Default, Play, Demo, Scenario, WatchScenario };

struct CommandLine {
  Command command = Command::Default;
  std::optional<std::string> scenarioFile;
  contrail::RunnerOptions options;
  contrail::DesktopGameOptions desktop;
};

bool ParseNumber(std::string_view text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(std::string(text), &used);
    return used == text.size() && value >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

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
    } else if (arg == "--scene" && hasValue) {
      line.desktop.scene = argv[++i];
    } else if (arg == "--screenshot" && hasValue) {
      line.desktop.window.screenshot = argv[++i];
    } else if (arg == "--after" && hasValue) {
      if (!ParseNumber(argv[++i], line.desktop.window.screenshotAfter)) return Parsed::UsageError;
    } else if (arg == "--frames" && hasValue) {
      double frames = 0;
      if (!ParseNumber(argv[++i], frames) || frames < 1 || frames > 1e7) return Parsed::UsageError;
      line.desktop.window.measureFrames = static_cast<int>(frames);
    } else if (arg == "--scenario" && hasValue) {
      line.command = Command::WatchScenario;
      line.scenarioFile = argv[++i];
    } else if (arg == "--no-vsync") {
      line.desktop.window.vsync = false;
    } else if (arg.starts_with("--")) {
      return Parsed::UsageError;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return Parsed::Run;
  if (line.command == Command::WatchScenario) return Parsed::UsageError;
  if (positional.size() == 1 && positional[0] == "play") {
    line.command = Command::Play;
    return Parsed::Run;
  }
  if (positional.size() == 1 && positional[0] == "demo") {
    line.command = Command::Demo;
    return Parsed::Run;
  }
  if (positional.size() == 2 && positional[0] == "scenario") {
    line.command = Command::Scenario;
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

// Plays a scenario as the runner does, each frame drawn in a window.
int WatchScenario(CommandLine& line) {
  const auto window = contrail::frontend::DesktopWindow::Open(line.desktop.window);
  if (!window) return 1;
  line.options.runFrame = [&](contrail::Engine& engine, double dt) { window->Frame(engine, dt); };
  line.options.beforeEngineEnds = [&](contrail::Engine& engine) { window->Forget(engine); };
  const int status = RunFile(*line.scenarioFile, line.options);
  return window->ok() ? status : 1;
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
  if (line.command == Command::Play ||
      (line.command == Command::Default && contrail::frontend::DisplayAvailable())) {
    line.desktop.dataFolder = line.options.dataFolder;
    line.desktop.settings = line.options.settings;
    return contrail::RunDesktopGame(line.desktop);
  }
  if (line.command == Command::WatchScenario) return WatchScenario(line);
  if (!line.scenarioFile)
    return RunFile(std::filesystem::path(CONTRAIL_SOURCE_DIR) / "scenarios" / "demo.scenario",
                   line.options);
  if (*line.scenarioFile == "-") return contrail::RunScenario(std::cin, std::cout, line.options);
  return RunFile(*line.scenarioFile, line.options);
}
