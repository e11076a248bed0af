#pragma once
// What the autoplay prints as it goes: a line per level, lesson and task,
// and, on a terminal, a progress bar redrawn in place below them. The table
// at the end is PrintTable's (autoplay.h).
#include <cstdint>
#include <iosfwd>
#include <string>

namespace contrail::autoplay {

class Progress {
 public:
  Progress(std::ostream& out, bool bar) : out_(out), bar_(bar) {}
  void Line(const std::string& text);
  // The level now being played, of `levels`.
  void Level(int level, std::int64_t levels, const std::string& title);
  // Once a frame: redraws the bar now and then.
  void Tick(double gameSeconds);
  // Clears the bar.
  void Done();

 private:
  void Draw(double gameSeconds);
  void Clear();

  std::ostream& out_;
  bool bar_;
  bool drawn_ = false;
  int level_ = 0;
  std::int64_t levels_ = 0;
  std::string title_;
  std::int64_t ticks_ = 0;
};

}  // namespace contrail::autoplay
