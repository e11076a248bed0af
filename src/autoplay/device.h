#pragma once
// The program the autoplay drives: the engine running the game on the
// options' data folder, the frames run so far and what the game reported.
// Error lines go to standard error as they come; the last lines of the log
// are kept to tell why a level went wrong. With `record` set it records a
// replay of itself from its start.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autoplay/autoplay.h"
#include "data/replay_file.h"
#include "platform/core/log.h"

namespace contrail {
class Engine;
}  // namespace contrail

namespace contrail::autoplay {

class ReplayRecorder;

class Device {
 public:
  static constexpr double kFrameSeconds = kReplayFrameSeconds;

  // The options' data folder must be set. Throws std::runtime_error when it
  // cannot be made. The game's random numbers start from `seed`.
  Device(const Options& options, std::uint32_t seed, bool record);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  Engine& engine() { return *engine_; }
  std::int64_t frames() const { return frames_; }
  std::int64_t errorLines() const { return errorLines_; }
  const std::deque<std::string>& lastLines() const { return lastLines_; }

  void Frame(double seconds = kFrameSeconds);
  // The replay recorded since the start; only for a recording device.
  Replay TakeReplay() const;
  // Runs frames until `done` holds, at most `limit` of them; whether it held.
  bool RunUntil(const std::function<bool()>& done, std::int64_t limit);
  // Ends the program as a normal exit does: its store saves.
  void End();

 private:
  Options options_;
  log::Sink previousSink_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::int64_t frames_ = 0;
  std::int64_t errorLines_ = 0;
  std::deque<std::string> lastLines_;
};

}  // namespace contrail::autoplay
