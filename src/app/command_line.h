#pragma once
// The contrail command line, shared by the two programs: `contrail`, which
// runs everything headless and hands the window's commands to
// `contrail-window`, and `contrail-window`, which links the desktop front
// end. Keeping the window's libraries out of the headless program keeps its
// start quick and its memory small.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop_game.h"
#include "app/scenario_runner.h"
#include "autoplay/autoplay.h"

namespace contrail::app {

inline constexpr int kUsageError = 2;

enum class Command { Default, Play, Demo, Scenario, WatchScenario, Autoplay, Replay };

struct CommandLine {
  Command command = Command::Default;
  std::optional<std::string> scenarioFile;
  std::optional<std::string> replayFile;
  RunnerOptions options;
  DesktopGameOptions desktop;
  autoplay::Options autoplay;
  bool window = false;
  int repeat = 1;
};

enum class Parsed { Run, Help, Version, UsageError, BadSetting };

Parsed Parse(int argc, char** argv, CommandLine& line);
void PrintUsage(std::ostream& out);

// The command opens a window: "play", "--scenario", "autoplay --window", and
// no command at all when a display is present.
bool NeedsWindow(const CommandLine& line);

}  // namespace contrail::app
