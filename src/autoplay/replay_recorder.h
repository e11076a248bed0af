#pragma once
// Records a program's flight as a replay: the saved game and settings it
// started from, then before each frame the widget presses made since the
// last one and the input when it changed, and after each second's frame a
// checkpoint of the world.
#include <filesystem>
#include <string>
#include <vector>

#include "data/replay_file.h"
#include "platform/ui/widget_presses.h"

namespace contrail {
class Engine;
}

namespace contrail::autoplay {

class ReplayRecorder {
 public:
  // Before the game's content is installed: the saved game is read as the
  // program found it. Attaches to the engine's world until destroyed.
  // `build` names the program that records (its version first).
  ReplayRecorder(Engine& engine, std::string build, std::uint32_t seed,
                 std::vector<std::string> settings);
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;
  ~ReplayRecorder();

  // Around each frame of the world, `seconds` long.
  void BeforeFrame(double seconds);
  void AfterFrame();

  // The replay so far, with a last checkpoint after the last frame.
  Replay Take() const;

 private:
  Engine& engine_;
  WidgetPresses presses_;
  Replay replay_;
  std::vector<WidgetPress> pending_;
  Input::Snapshot input_;
  double frameSeconds_ = kReplayFrameSeconds;
};

// Writes the replay; false (and an error line) when it cannot.
bool SaveReplay(const Replay& replay, const std::filesystem::path& file);

}  // namespace contrail::autoplay
