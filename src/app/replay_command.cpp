#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/commands.h"
#include "autoplay/replay_player.h"
#include "autoplay/replay_recorder.h"
#include "data/replay_file.h"

namespace contrail::app {
namespace {

// Far above a day's flight; a larger file is not read.
constexpr std::uintmax_t kMaxReplayBytes = 64u << 20;

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string& why) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    why = std::strerror(EISDIR);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > kMaxReplayBytes) {
    why = "larger than any replay";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Whole seconds as they are, others to the hundredth.
std::string Seconds(std::int64_t frame) {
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
  if (bytes) read = DecodeReplay(*bytes);
  if (!read.replay) {
    std::cout << "fail: " << file << ": " << (bytes ? read.error : "cannot read: " + why) << '\n';
    return kUsageError;
  }
  const ReplayHeader& header = read.replay->header;
  const std::string ours = autoplay::GameVersion() + " (" + autoplay::BuildIdentity() + ")";
  const std::string theirs = header.gameVersion + " (" + header.build + ")";
  if (theirs != ours)
    std::cout << "replay: made by another build, " << theirs << "; this is " << ours << '\n';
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
