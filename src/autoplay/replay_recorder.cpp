/*
 * Turns a running program into a Replay by storing what changed from frame to frame. The
 * constructor fills the header and listens for widget presses, which gather in pending_ until
 * BeforeFrame files them under the coming frame. BeforeFrame and AfterFrame must be called in
 * pairs around each frame, as they switch the listening off and on and share the frame count.
 */
#include "autoplay/replay_recorder.h"

#include <bit>
#include <fstream>

#include "autoplay/world_checkpoint.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail::autoplay {

ReplayRecorder::ReplayRecorder(Engine& engine, std::string build, std::uint32_t seed,
                               std::vector<std::string> settings)
    : engine_(engine) {
  ReplayHeader& header = replay_.header;
  // Taken before build is moved from. "1.4 release" gives "1.4"; without a space find returns npos
  // and the whole string is kept.
  header.gameVersion = build.substr(0, build.find(' '));
  header.build = std::move(build);
  header.seed = seed;
  header.settings = std::move(settings);
  header.date = engine.calendar.Today();
  for (const std::string& key : engine.prefs.Keys()) {
    // Dereferenced unchecked, since the key has just come from the store's own list.
    switch (*engine.prefs.KindOf(key)) {
      case PrefKind::Int:
        header.prefs.push_back({key, engine.prefs.GetInt(key)});
        break;
      case PrefKind::Float:
        header.prefs.push_back({key, engine.prefs.GetFloat(key)});
        break;
      case PrefKind::Text:
        header.prefs.push_back({key, engine.prefs.GetString(key)});
        break;
    }
  }
  presses_.listener = [this](const WidgetPress& press) { pending_.push_back(press); };
  presses_.listening = true;
  engine.world.services.Attach(presses_);
}

ReplayRecorder::~ReplayRecorder() { engine_.world.services.Detach(presses_); }

void ReplayRecorder::BeforeFrame(double seconds) {
  // Presses made while the frame runs are not recorded; only those made between frames reach
  // pending_.
  presses_.listening = false;
  ReplayFrame frame;
  frame.frame = ++replay_.frames;
  frame.presses = std::move(pending_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  pending_.clear();
  Input::Snapshot now = engine_.input.Save();
  if (now != input_) frame.input = input_ = std::move(now);
  // Compares the bits, so the smallest change in length is recorded and a NaN equals itself.
  if (std::bit_cast<std::uint64_t>(seconds) != std::bit_cast<std::uint64_t>(frameSeconds_))
    frame.frameSeconds = frameSeconds_ = seconds;
  if (!frame.presses.empty() || frame.input || frame.frameSeconds)
    replay_.changes.push_back(std::move(frame));
}

void ReplayRecorder::AfterFrame() {
  presses_.listening = true;
  if (replay_.frames % kReplayFramesPerSecond == 0)
    replay_.checkpoints.push_back(TakeCheckpoint(engine_.world, replay_.frames));
}

Replay ReplayRecorder::Take() const {
  Replay replay = replay_;
  // On a whole second AfterFrame has already stored this checkpoint, and a second one for the same
  // frame would be a duplicate.
  if (replay.frames % kReplayFramesPerSecond != 0)
    replay.checkpoints.push_back(TakeCheckpoint(engine_.world, replay.frames));
  return replay;
}

bool SaveReplay(const Replay& replay, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = EncodeReplay(replay);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush pushes out buffered bytes, so a failed open, write or flush all end in false.
  if (out.flush()) return true;
  log::Error("cannot write the replay " + file.string());
  return false;
}

}  // namespace contrail::autoplay
