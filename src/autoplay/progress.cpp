/*
 * Prints running text above a progress bar that is redrawn in place on the same stream, and
 * formats the closing table. Line wipes the bar before it writes, and a later Tick draws the bar
 * again below the new text; drawn_ tells the two whether there is a bar to wipe. PrintTable shares
 * none of that state, so the bar has to be cleared with Done before a table goes to the same
 * terminal.
 */
#include "autoplay/progress.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "autoplay/autoplay.h"

namespace contrail::autoplay {
namespace {
constexpr std::int64_t kTicksPerDraw = 30;
constexpr int kBarWidth = 30;

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}
}  // namespace

void Progress::Line(const std::string& text) {
  Clear();
  out_ << text << std::endl;
}

void Progress::Level(int level, std::int64_t levels, const std::string& title) {
  level_ = level;
  levels_ = levels;
  title_ = title;
  Line("level " + std::to_string(level) + ": " + title);
}

// With no bar the && stops before the count, so Draw never runs, drawn_ stays false and Clear
// writes no escape codes into the output.
void Progress::Tick(double gameSeconds) {
  if (bar_ && ++ticks_ % kTicksPerDraw == 0) Draw(gameSeconds);
}

void Progress::Done() { Clear(); }

void Progress::Draw(double gameSeconds) {
  // At least 1, so that the division below holds before Level has been called.
  const std::int64_t total = std::max<std::int64_t>(levels_, 1);
  // Whole-number division rounds down: level 3 of 12 gives 30 * 3 / 12 = 7 hashes and 23 dots. The
  // cap at total keeps the count of dots from going negative when the level number exceeds the
  // number of levels.
  const int filled = static_cast<int>(kBarWidth * std::min<std::int64_t>(level_, total) / total);
  // The carriage return writes over the old bar and the closing escape erases what a longer title
  // left behind. There is no newline, so the flush is what makes it appear.
  out_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] level "
       << level_ << " of " << total << " " << title_ << ", " << Fixed(gameSeconds, 0)
       << " s of game time\x1b[K" << std::flush;
  drawn_ = true;
}

void Progress::Clear() {
  if (!drawn_) return;
  out_ << "\r\x1b[K";
  drawn_ = false;
}

void PrintTable(const Report& report, std::ostream& out) {
  struct Column {
    const char* heading;
    bool right;
  };
  const Column columns[] = {{"level", false}, {"result", false},    {"kills", true},
                            {"score", true},  {"time taken", true}, {"game s", true},
                            {"frames", true}, {"wall s", true}};
  std::vector<std::vector<std::string>> rows;
  for (const LevelResult& r : report.levels) {
    std::string result = r.result;
    if (r.attempts > 1) result += " (try " + std::to_string(r.attempts) + ")";
    // One cell for each entry of columns, in the same order: widths and columns are both indexed
    // by a cell's place in its row.
    rows.push_back({std::to_string(r.level) + " " + r.title, result, r.kills, r.score, r.timeTaken,
                    Fixed(r.gameSeconds, 1), std::to_string(r.frames), Fixed(r.wallSeconds, 2)});
  }
  std::vector<std::size_t> widths;
  for (const Column& column : columns) widths.push_back(std::string(column.heading).size());
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  const auto print = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The width holds for a single output only, so it is set again for each cell.
      out << (i ? "  " : "") << (columns[i].right ? std::right : std::left)
          << std::setw(static_cast<int>(widths[i])) << cells[i];
    }
    out << '\n';
  };
  std::vector<std::string> headings;
  for (const Column& column : columns) headings.emplace_back(column.heading);
  print(headings);
  for (const auto& row : rows) print(row);
  std::size_t completed = 0;
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (const LevelResult& r : report.levels) {
    completed += r.completed() ? 1 : 0;
    gameSeconds += r.gameSeconds;
    wallSeconds += r.wallSeconds;
    frames += r.frames;
  }
  out << completed << " of " << report.levels.size()
      << " levels completed: " << Fixed(gameSeconds, 1) << " game seconds, " << frames
      << " frames, " << Fixed(wallSeconds, 2) << " wall seconds; " << report.errorLines
      << " error lines" << std::endl;
}

}  // namespace contrail::autoplay
