#pragma once
// Plays a replay: a fresh program on a temporary data folder holding the
// saved game the replay started from, its settings and random seed; before
// each frame the recorded widget presses are made again and the input set as
// it was; after each checkpoint's frame the world is compared with it.
#include <cstdint>
#include <string>

#include "autoplay/autoplay.h"
#include "data/replay_file.h"

namespace contrail::autoplay {

struct Playback {
  std::int64_t frames = 0;      // frames played
  std::int64_t divergedAt = 0;  // the first frame found to differ; 0 when none
  std::string what;             // what differed there
  bool identical() const { return divergedAt == 0; }
};

// `options` gives only the window's hooks (runFrame, beforeEngineEnds);
// throws std::runtime_error when the program cannot start.
Playback PlayReplay(const Replay& replay, const Options& options);

}  // namespace contrail::autoplay
