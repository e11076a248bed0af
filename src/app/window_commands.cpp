#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "app/commands.h"
#include "app/desktop_game.h"
#include "frontend/desktop.h"

namespace contrail::app {
namespace {

// Holds each frame of a fixed length until its time has come, so a scripted
// run is seen and heard at its own speed also where the display does not
// pace it (no vertical sync); a late frame is not made up for.
class FramePacer {
 public:
  void Wait(double frameSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    if (!due_ || *due_ < now - std::chrono::milliseconds(100)) due_ = now;
    *due_ +=
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    std::this_thread::sleep_until(*due_);
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> due_;
};

// Plays a scenario as the runner does, each frame drawn in a window at the
// scenario's pace; a run that is only there to take a picture goes as fast
// as it can.
int WatchScenario(CommandLine& line) {
  const auto window = frontend::DesktopWindow::Open(line.desktop.window);
  if (!window) return 1;
  FramePacer pacer;
  const bool watched = !line.desktop.window.screenshot;
  line.options.runFrame = [&](Engine& engine, double dt) {
    window->Frame(engine, dt);
    if (watched) pacer.Wait(dt);
  };
  line.options.beforeEngineEnds = [&](Engine& engine) { window->Forget(engine); };
  const int status = RunScenarioFile(*line.scenarioFile, line.options);
  return window->ok() ? status : 1;
}

}  // namespace

// Each frame is drawn and paced by the display, so a person can watch.
int RunInWindow(CommandLine& line) {
  if (line.command == Command::WatchScenario) return WatchScenario(line);
  if (line.command == Command::Replay) {
    const auto window = frontend::DesktopWindow::Open(line.desktop.window);
    if (!window) return 1;
    const int status = RunReplay(line, {[&](Engine& engine, double dt) { window->Frame(engine, dt); },
                                        [&](Engine& engine) { window->Forget(engine); }});
    return window->ok() ? status : 1;
  }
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
