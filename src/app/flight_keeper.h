#pragma once
// The window's flights: the program is recorded from its start, and each time
// a level's end panel comes up the replay so far is kept in the data folder's
// replays/ as "YYYYMMDD-HHMMSS-level-N-RESULT.replay" (playing it replays the
// session up to that end). The newest kKept flights are kept, and every win.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/replay_recorder.h"

namespace contrail {
class Engine;
}

namespace contrail::app {

class FlightKeeper {
 public:
  static constexpr std::size_t kKept = 50;

  // Before the game's content is installed (see ReplayRecorder).
  FlightKeeper(Engine& engine, std::filesystem::path folder, std::vector<std::string> settings);

  void BeforeFrame(double seconds) { recorder_.BeforeFrame(seconds); }
  void AfterFrame();

  // The flight kept last; empty before the first.
  const std::filesystem::path& lastFlight() const { return lastFlight_; }

 private:
  Engine& engine_;
  std::filesystem::path folder_;
  autoplay::ReplayRecorder recorder_;
  std::string panel_;  // the end panel up after the last frame, "" when none
  std::filesystem::path lastFlight_;
};

// Removes the replays in `folder` beyond the `kept` newest, wins aside.
void PruneFlights(const std::filesystem::path& folder, std::size_t kept);

}  // namespace contrail::app
