#pragma once
// The program the autoplay drives: the data folder (a fresh temporary one
// unless given), the engine running the game on it, the frames run so far
// and what the game reported. Error lines go to standard error as they come;
// the last lines of the log are kept to tell why a level went wrong.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autoplay/autoplay.h"
#include "platform/core/log.h"

namespace contrail {
class Engine;
class TempFolder;
}  // namespace contrail

namespace contrail::autoplay {

class Device {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Throws std::runtime_error when the folder cannot be made.
  explicit Device(const Options& options);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  Engine& engine() { return *engine_; }
  std::int64_t frames() const { return frames_; }
  std::int64_t errorLines() const { return errorLines_; }
  const std::deque<std::string>& lastLines() const { return lastLines_; }

  void Frame();
  // Runs frames until `done` holds, at most `limit` of them; whether it held.
  bool RunUntil(const std::function<bool()>& done, std::int64_t limit);
  // Ends the program as a normal exit does: its store saves.
  void End();

 private:
  Options options_;
  std::unique_ptr<TempFolder> temporary_;
  log::Sink previousSink_;
  std::unique_ptr<Engine> engine_;
  std::int64_t frames_ = 0;
  std::int64_t errorLines_ = 0;
  std::deque<std::string> lastLines_;
};

}  // namespace contrail::autoplay
