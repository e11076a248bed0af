// Replays as the autoplay records them: one level flown and recorded, played
// back identically, played back with one input changed, and the command's
// answers to files that are not whole replays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/replay_player.h"
#include "data/replay_file.h"
#include "platform/storage/temp_folder.h"
#include "support/files.h"

namespace contrail::autoplay {
namespace {

namespace fs = std::filesystem;

// The autoplay from a fresh device up to `last`, recording; the replay of
// `last`. The flight school, the one level open on a fresh device, has the
// menu's buttons, the engine button, the joystick, chase and fire; the coast
// after it has the pilot steering out of dives.
Replay RecordUpTo(int last, const fs::path& folder) {
  Options options;
  options.lastLevel = last;
  options.recordFolder = folder;
  std::ostringstream out;
  EXPECT_TRUE(Run(options, out).allCompleted()) << out.str();
  const fs::path file = folder / ("level-" + std::to_string(last) + "-completed.replay");
  const ReplayReadResult read = DecodeReplay(testing::Slurp(file));
  EXPECT_TRUE(read.replay) << read.error;
  return read.replay.value_or(Replay{});
}

TEST(Replay, ALevelRecordedPlaysBackIdentically) {
  const TempFolder temp("contrail-replay-test");
  const Replay replay = RecordUpTo(0, temp.path());
  EXPECT_EQ(replay.header.level, 0);
  EXPECT_EQ(replay.header.result, "completed");
  EXPECT_GT(replay.frames, 60 * 60);
  EXPECT_GE(replay.checkpoints.size(), static_cast<std::size_t>(replay.frames / 60));

  const Playback playback = PlayReplay(replay, {});
  EXPECT_TRUE(playback.identical()) << playback.divergedAt << ": " << playback.what;
  EXPECT_EQ(playback.frames, replay.frames);
}

// One bit of one frame's input flipped: the first press of the chase button
// never went down, so the chase never starts, and the world differs from
// the next checkpoint on.
TEST(Replay, AChangedInputIsFoundAtTheNextCheckpoint) {
  const TempFolder temp("contrail-replay-test");
  Replay replay = RecordUpTo(1, temp.path());
  Input::Switch* press = nullptr;
  std::int64_t pressedAt = 0;
  for (ReplayFrame& change : replay.changes) {
    if (!change.input) continue;
    for (Input::Switch& button : change.input->buttons)
      if (!press && button.name == "ChaseBool" && button.wentDown) {
        press = &button;
        pressedAt = change.frame;
      }
  }
  ASSERT_TRUE(press);
  press->wentDown = false;

  const auto next = std::ranges::find_if(
      replay.checkpoints, [&](const ReplayCheckpoint& c) { return c.frame >= pressedAt; });
  ASSERT_NE(next, replay.checkpoints.end());
  const Playback playback = PlayReplay(replay, {});
  EXPECT_EQ(playback.divergedAt, next->frame) << "changed at frame " << pressedAt;
  EXPECT_THAT(playback.what, ::testing::HasSubstr(" differ")) << playback.what;
}

struct Ran {
  int status;
  std::string output;
};

// `before` goes before the program: a window's display.
Ran Contrail(const std::string& arguments, const fs::path& folder, const std::string& before = "") {
  const fs::path printed = folder / "out.txt";
  const std::string command = before + "'" + CONTRAIL_BINARY + "' " + arguments + " >'" +
                              printed.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::Slurp(printed)};
}

TEST(Replay, TheCommandPlaysAReplayAndRefusesABrokenOne) {
  const TempFolder temp("contrail-replay-test");
  const fs::path replays = temp.path() / "replays";
  ASSERT_EQ(Contrail("autoplay --levels 0 --record '" + replays.string() + "'", temp.path()).status,
            0);
  const fs::path file = replays / "level-0-completed.replay";
  const Ran played = Contrail("replay '" + file.string() + "'", temp.path());
  EXPECT_EQ(played.status, 0);
  const Replay replay = DecodeReplay(testing::Slurp(file)).replay.value();
  const std::string identical = "replay: identical, " + std::to_string(replay.frames) + " frames\n";
  EXPECT_EQ(played.output, identical);

  // Drawn in a window, the frames are the same: the first twenty seconds,
  // since a software renderer draws slowly (the window's process runs without
  // the leak check, as in the window's smoke tests).
  if (std::system("command -v xvfb-run >/dev/null 2>&1") == 0) {
    Replay start = replay;
    start.frames = 20 * kReplayFramesPerSecond;
    std::erase_if(start.changes, [&](const ReplayFrame& c) { return c.frame > start.frames; });
    std::erase_if(start.checkpoints,
                  [&](const ReplayCheckpoint& c) { return c.frame > start.frames; });
    const fs::path startFile = temp.path() / "start.replay";
    testing::Spit(startFile, EncodeReplay(start));
    const Ran watched =
        Contrail("replay '" + startFile.string() + "' --window --no-vsync", temp.path(),
                 "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a "
                 "-s '-screen 0 1280x720x24' ");
    EXPECT_EQ(watched.status, 0);
    EXPECT_EQ(watched.output, "replay: identical, 1200 frames\n");
  }

  const fs::path cut = temp.path() / "cut.replay";
  const std::string bytes = testing::Slurp(file);
  testing::Spit(cut, bytes.substr(0, bytes.size() / 2));
  const fs::path missing = temp.path() / "missing.replay";
  const fs::path other = temp.path() / "other.replay";
  testing::Spit(other, "{\"not\": \"a replay\"}\n");
  const struct {
    fs::path file;
    std::string reason;
  } broken[] = {{cut, "truncated"},
                {missing, "cannot read: No such file or directory"},
                {other, "not a replay file"},
                {temp.path(), "cannot read: Is a directory"},
                {"/dev/zero", "cannot read: not a regular file"}};
  for (const auto& b : broken) {
    const Ran ran = Contrail("replay '" + b.file.string() + "'", temp.path());
    EXPECT_EQ(ran.status, 2) << b.file;
    EXPECT_EQ(ran.output, "fail: " + b.file.string() + ": " + b.reason + "\n");
  }
}

}  // namespace
}  // namespace contrail::autoplay
