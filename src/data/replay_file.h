#pragma once
// A replay: how a flight started (the header) and the player's inputs frame
// by frame, with a hash of the world's state every second to check a
// playback against. docs/replay.md describes the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/calendar.h"
#include "platform/services/input.h"
#include "platform/storage/prefs.h"
#include "platform/ui/widget_presses.h"

namespace contrail {

inline constexpr std::uint32_t kReplayFormatVersion = 1;
inline constexpr std::int64_t kReplayFramesPerSecond = 60;
// A frame's length until a replay says otherwise; the window's frames are
// as long as the display makes them.
inline constexpr double kReplayFrameSeconds = 1.0 / 60;
// A day of frames; a longer replay is refused rather than read.
inline constexpr std::int64_t kMaxReplayFrames = 24 * 3600 * kReplayFramesPerSecond;

struct ReplayPref {
  std::string key;
  PreferenceStore::Value value;
  bool operator==(const ReplayPref&) const = default;
};

struct ReplayHeader {
  std::string gameVersion;
  std::string build;  // compiler and build type
  std::int32_t level = -1, plane = -1, paint = -1;  // -1 when not chosen yet
  std::string result;                               // "completed", "failed", ...
  std::uint32_t seed = 0;                           // of the game's random numbers
  std::vector<std::string> settings;                // "NAME=VALUE"
  std::vector<ReplayPref> prefs;                    // the saved game it started from
  Date date;                                        // the local date the game saw
  bool operator==(const ReplayHeader&) const = default;
};

// A frame whose inputs differ from the frame before: the widget presses made
// before it, the input as the frame reads it and the frame's length in
// seconds, each when it changed.
struct ReplayFrame {
  std::int64_t frame = 0;  // from 1
  std::vector<WidgetPress> presses;
  std::optional<Input::Snapshot> input;
  std::optional<double> frameSeconds;
  bool operator==(const ReplayFrame&) const = default;
};

// The state after a frame, hashed part by part.
struct ReplayCheckpoint {
  std::int64_t frame = 0;
  std::uint32_t time = 0, bodies = 0, health = 0, objectives = 0;
  bool operator==(const ReplayCheckpoint&) const = default;
};

struct Replay {
  ReplayHeader header;
  std::int64_t frames = 0;
  std::vector<ReplayFrame> changes;  // in frame order
  std::vector<ReplayCheckpoint> checkpoints;
  bool operator==(const Replay&) const = default;
};

std::string EncodeReplay(const Replay& replay);
// The file around an encoded payload: its mark, the format version, the
// payload's size and its checksum.
std::string SealReplayPayload(std::string_view payload);

// Exactly one of the two is set: the replay, or why the bytes are not one
// ("not a replay file", "truncated", "damaged: ...", a format not read here).
struct ReplayReadResult {
  std::optional<Replay> replay;
  std::string error;
};
ReplayReadResult DecodeReplay(std::string_view bytes);

}  // namespace contrail
