#pragma once
// The device and the program a scenario drives: the data folder, the engine
// running on it, the frames run so far and the output lines.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenario_runner.h"
#include "platform/core/log.h"
#include "platform/services/calendar.h"

namespace contrail {
enum class PadButton;
class Engine;
class LoopbackServer;
class TempFolder;
}  // namespace contrail

namespace contrail::scenario {

class Session {
 public:
  static constexpr int kFramesPerSecond = 60;
  // Written into every data folder the runner makes or finds empty; only a
  // folder holding it may be emptied by `device fresh`.
  static constexpr std::string_view kMarkerFile = ".contrail-data-folder";

  // Makes the data folder and starts the program on it, without a scene.
  // Throws ScenarioError when either cannot be done.
  Session(std::ostream& out, const RunnerOptions& options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  Engine& engine() { return *engine_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::filesystem::path& baseFolder() const { return options_.baseFolder; }
  std::int64_t frames() const { return frames_; }
  // The game asked to quit: the run is over.
  bool quitRequested() const;

  // One frame of 1/60 s of real time, then the input edges are cleared and
  // taps and key presses let go.
  void RunFrame();
  void ReleaseKeyAfterNextFrame(std::string key);
  void CancelKeyRelease(std::string_view key);
  // A key of the keyboard, through the player's bindings.
  void PressKey(std::string_view key, bool down);
  // A button of a game controller, as the window's controller code takes it.
  void PressPad(PadButton button, bool down);
  void ReleasePadAfterNextFrame(PadButton button) { padReleases_.push_back(button); }
  void ReleaseButtonAfterNextFrame(std::string button);
  // A hold or release made since a tap replaces the tap's let-go.
  void CancelButtonRelease(std::string_view button);

  // The device's date and the run's settings outlive a restart.
  void FixDate(Date date);
  bool SetSetting(std::string_view name, std::string value);
  // Empties the preference store and the data folder (the folder and its
  // marker stay). Throws ScenarioError, touching nothing, when the folder
  // has no marker: the runner did not make it, and it may be a home folder.
  void ClearDevice();
  // Ends the program as a normal exit does (its store saves) and starts it
  // again on the same data folder, booting build index 0.
  void Restart();
  // Serves `folder` on loopback for the rest of the run and points the
  // content_server setting at it; a second call replaces the first server.
  // Throws ScenarioError for a folder outside the base folder, the system's
  // temporary folder and the options' serveRoots.
  void Serve(const std::filesystem::path& folder);
  // Ends the program; its last lines are printed before this returns.
  void EndProgram();

  // `<frame> <line>`.
  void Print(std::string_view line);
  // From now on, notes whether a reported line contains `text`.
  void Watch(std::string text);
  bool WatchSeen() const { return watchSeen_; }
  // "error" lines reported so far.
  std::int64_t errorLines() const { return errorLines_; }

 private:
  void PrepareDataFolder();
  void StartProgram();
  bool MayServe(const std::filesystem::path& folder) const;
  void Report(std::string_view channel, std::string_view text);

  std::ostream& out_;
  RunnerOptions options_;
  std::unique_ptr<TempFolder> temporary_;  // the data folder when none was given
  std::filesystem::path dataFolder_;
  log::Sink previousSink_;
  std::optional<Date> date_;
  std::vector<std::pair<std::string, std::string>> settings_;
  std::unique_ptr<LoopbackServer> server_;
  // After the server, so the program ends before its content goes away.
  std::unique_ptr<Engine> engine_;
  std::int64_t frames_ = 0;
  std::vector<std::string> keyReleases_;
  std::vector<std::string> buttonReleases_;
  std::vector<PadButton> padReleases_;
  std::optional<std::string> watch_;
  bool watchSeen_ = false;
  std::int64_t errorLines_ = 0;
};

}  // namespace contrail::scenario
