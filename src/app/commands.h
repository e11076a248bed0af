#pragma once
// What the programs run: the headless commands (the demo, scenarios, the
// autoplay, replays) in both, the window's in `contrail-window` only.
#include <filesystem>
#include <functional>

#include "app/command_line.h"

namespace contrail {
class Engine;
}

namespace contrail::app {

// A frame drawn in a window, and the window letting go of an engine.
struct WindowHooks {
  std::function<void(Engine&, double dtReal)> runFrame;
  std::function<void(Engine&)> beforeEngineEnds;
};

// The demo, a scenario, or the autoplay (headless unless given hooks).
int RunHeadless(CommandLine& line);
int RunScenarioFile(const std::filesystem::path& file, RunnerOptions& options);
int RunAutoplay(CommandLine& line, const WindowHooks& window = {});
// "replay FILE": 0 identical, 1 diverged, 2 for a file that is not a
// readable replay (one "fail: FILE: REASON" line).
int RunReplay(const CommandLine& line, const WindowHooks& window = {});

// In contrail-window: "play", a watched scenario, the watched autoplay, and
// no command at all.
int RunInWindow(CommandLine& line);

// Both programs' main: the command line read, usage and help, then the
// headless commands here and the window's through `inWindow`.
int RunProgram(int argc, char** argv, int (*inWindow)(CommandLine&, char** argv));

}  // namespace contrail::app
