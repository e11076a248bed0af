#pragma once
// The game playing itself: from the splash through the menu (plane, paint
// scheme, level), each level flown by the Pilot to its end panel, then
// "Next" back to the menu. Each level is played by a fresh start of the
// program on the same data folder, so that all it depends on is the saved
// game (and a replay of it needs nothing else). Only the player's inputs are
// used; the run prints a line per lesson or task and ends with a table.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/calendar.h"

namespace contrail {
class Engine;
}

namespace contrail::autoplay {

struct Options {
  // Kept after the run; without it the run gets a new temporary folder (a
  // fresh device), removed at the end.
  std::optional<std::filesystem::path> dataFolder;
  int firstLevel = 0;
  int lastLevel = -1;                 // -1: to the last level of the grid
  std::uint32_t seed = 0;             // picks the plane and the paint scheme of each level
  std::vector<std::string> settings;  // "NAME=VALUE"
  std::optional<Date> date;           // the local date the game sees; today's when absent
  // Where each level's replay is written, "level-N-RESULT.replay", and what
  // the replays say made them (the program's version and build).
  std::optional<std::filesystem::path> recordFolder;
  std::string build;
  bool progressBar = false;           // redrawn on one line; for a terminal
  // Runs one frame of the world, `dtReal` seconds long (the window's, to
  // watch); without it frames run headless.
  std::function<void(Engine&, double dtReal)> runFrame;
  std::function<void(Engine&)> beforeEngineEnds;
};

struct LevelResult {
  int level = 0;
  std::string title;
  std::string result;  // "completed", "failed", "locked", "timed out"
  int attempts = 0;
  std::string kills, score, timeTaken;  // as the end panel shows them
  double gameSeconds = 0;
  std::int64_t frames = 0;
  double wallSeconds = 0;
  bool completed() const { return result == "completed"; }
};

struct Report {
  std::vector<LevelResult> levels;
  std::int64_t errorLines = 0;  // "error" lines the game reported
  bool startFailed = false;
  // Every level played was completed.
  bool allCompleted() const;
};

// Plays, printing progress lines to `out`; the table is PrintTable's.
Report Run(const Options& options, std::ostream& out);
void PrintTable(const Report& report, std::ostream& out);

}  // namespace contrail::autoplay
