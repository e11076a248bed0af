/*
 * Runs a recorded replay through a new Device and stops at the first sign that the two runs part.
 * The saved game is written to disk before the device is built on that folder. The frame loop then
 * moves one iterator through the changes and another through the checkpoints, so both lists must
 * be in rising order of frame.
 */
#include "autoplay/replay_player.h"

#include <variant>

#include "autoplay/device.h"
#include "autoplay/world_checkpoint.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temp_folder.h"

namespace contrail::autoplay {
namespace {

void WriteSavedGame(const std::vector<ReplayPref>& prefs, const std::filesystem::path& folder) {
  PreferenceStore store(folder / "prefs.json");
  for (const ReplayPref& pref : prefs) {
    // A variant holds one alternative at a time, so at most one of the three setters runs for a
    // preference.
    if (const auto* i = std::get_if<std::int32_t>(&pref.value)) store.SetInt(pref.key, *i);
    if (const auto* f = std::get_if<float>(&pref.value)) store.SetFloat(pref.key, *f);
    if (const auto* s = std::get_if<std::string>(&pref.value)) store.SetString(pref.key, *s);
  }
  store.Save();
}

}  // namespace

Playback PlayReplay(const Replay& replay, const Options& hooks) {
  // Declared before the device, so it is destroyed after it and the folder outlives the program
  // using it.
  const TempFolder folder("contrail-replay");
  WriteSavedGame(replay.header.prefs, folder.path());
  Options options;
  options.dataFolder = folder.path();
  options.settings = replay.header.settings;
  options.date = replay.header.date;
  options.runFrame = hooks.runFrame;
  options.beforeEngineEnds = hooks.beforeEngineEnds;
  Device device(options, replay.header.seed, false);
  Engine& engine = device.engine();

  Playback playback;
  auto change = replay.changes.begin();
  auto checkpoint = replay.checkpoints.begin();
  Input::Snapshot input;
  double seconds = kReplayFrameSeconds;
  for (std::int64_t frame = 1; frame <= replay.frames; ++frame) {
    if (change != replay.changes.end() && change->frame == frame) {
      for (const WidgetPress& press : change->presses)
        if (!Apply(engine.world, press)) {
          // The frame has not been played yet, so playback.frames still counts the one before.
          playback.divergedAt = frame;
          playback.what = "no widget " + press.name + " to press";
          return playback;
        }
      // Input and frame length carry over: a change without one of them leaves the value of the
      // earlier frames in force.
      if (change->input) input = *change->input;
      seconds = change->frameSeconds.value_or(seconds);
      ++change;
    }
    engine.input.Restore(input);
    device.Frame(seconds);
    playback.frames = frame;
    if (checkpoint == replay.checkpoints.end() || checkpoint->frame != frame) continue;
    const std::string what = FirstDifference(*checkpoint, TakeCheckpoint(engine.world, frame));
    // Stops here because later checkpoints would mostly repeat the same drift.
    if (!what.empty()) {
      playback.divergedAt = frame;
      playback.what = what;
      return playback;
    }
    ++checkpoint;
  }
  return playback;
}

}  // namespace contrail::autoplay
