/*
 * Plays a recorded session again and reports whether it went the same way. ReadWhole fetches the
 * bytes within a size limit, DecodeReplay turns them into a replay, and PlayReplay runs it with
 * the window's hooks if there are any. A file that fails one of the first two steps ends the
 * command before a game is started.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <stdexcept>

#include "app/build_identity.h"
#include "app/commands.h"
#include "autoplay/replay_player.h"
#include "data/replay_file.h"

namespace contrail::app {
namespace {

// Far above a day's flight; a larger file is not read.
constexpr std::size_t kMaxReplayBytes = 64u << 20;

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string& why) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // Tested first because a folder can open as a stream and then read as empty, which would hide
  // the real reason. A missing file passes both tests and gets its reason from the failed open.
  if (std::filesystem::is_directory(status)) {
    why = std::strerror(EISDIR);
    return std::nullopt;
  }
  // A pipe or a device could go on for ever.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    why = "not a regular file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char piece[64 * 1024];
  // The last read is usually short and sets the fail state, yet still delivers bytes, so gcount is
  // asked as well. A file of 100000 bytes comes as 65536 and then 34464; the next read gets 0 and
  // ends the loop.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxReplayBytes) {
      why = "larger than any replay";
      return std::nullopt;
    }
  }
  return bytes;
}

// Whole seconds as they are, others to the hundredth.
std::string Seconds(std::int64_t frame) {
  // At 50 frames a second, frame 100 would read "2" and frame 125 "2.50".
  if (frame % kReplayFramesPerSecond == 0) return std::to_string(frame / kReplayFramesPerSecond);
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << static_cast<double>(frame) / kReplayFramesPerSecond;
  return out.str();
}

}  // namespace

int RunReplay(const CommandLine& line, const WindowHooks& window) {
  const std::string& file = *line.replayFile;
  std::string why;
  const std::optional<std::string> bytes = ReadWhole(file, why);
  ReplayReadResult read;
  // Without bytes, read stays as it was made and holds no replay, so one test covers both failures
  // and bytes tells them apart.
  if (bytes) read = DecodeReplay(*bytes);
  if (!read.replay) {
    std::cout << "fail: " << file << ": " << (bytes ? read.error : "cannot read: " + why) << '\n';
    return kUsageError;
  }
  const ReplayHeader& header = read.replay->header;
  const std::string_view ours = BuildIdentity();
  // Only a notice: the replay is still played, and the result decides the exit status.
  if (header.build != ours)
    std::cout << "replay: made by another build, " << header.build << "; this is " << ours << '\n';
  autoplay::Options hooks;
  hooks.runFrame = window.runFrame;
  hooks.beforeEngineEnds = window.beforeEngineEnds;
  try {
    const autoplay::Playback playback = autoplay::PlayReplay(*read.replay, hooks);
    if (playback.identical()) {
      std::cout << "replay: identical, " << playback.frames << " frames\n";
      return 0;
    }
    std::cout << "replay: diverged at frame " << playback.divergedAt << " (second "
              << Seconds(playback.divergedAt) << "): " << playback.what << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cout << "fail: " << file << ": cannot start the game: " << e.what() << '\n';
    return kUsageError;
  }
}

}  // namespace contrail::app
