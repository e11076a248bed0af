#include <memory>

#include "app/commands.h"
#include "app/desktop_game.h"
#include "frontend/desktop.h"

namespace contrail::app {
namespace {

// Plays a scenario as the runner does, each frame drawn in a window.
int WatchScenario(CommandLine& line) {
  const auto window = frontend::DesktopWindow::Open(line.desktop.window);
  if (!window) return 1;
  line.options.runFrame = [&](Engine& engine, double dt) { window->Frame(engine, dt); };
  line.options.beforeEngineEnds = [&](Engine& engine) { window->Forget(engine); };
  const int status = RunScenarioFile(*line.scenarioFile, line.options);
  return window->ok() ? status : 1;
}

}  // namespace

// Each frame is drawn and paced by the display, so a person can watch.
int RunInWindow(CommandLine& line) {
  if (line.command == Command::WatchScenario) return WatchScenario(line);
  if (line.command == Command::Autoplay) {
    const auto window = frontend::DesktopWindow::Open(line.desktop.window);
    if (!window) return 1;
    const int status =
        RunAutoplay(line, {[&](Engine& engine, double dt) { window->Frame(engine, dt); },
                           [&](Engine& engine) { window->Forget(engine); }});
    return window->ok() ? status : 1;
  }
  line.desktop.dataFolder = line.options.dataFolder;
  line.desktop.settings = line.options.settings;
  return RunDesktopGame(line.desktop);
}

}  // namespace contrail::app
