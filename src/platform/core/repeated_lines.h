#pragma once
// Folds a line that comes again and again, alone or in turn with a few others
// (what the game logs every physics step), into one line with a count:
// "Pull Up (×120)". Lines are held until their run ends; Flush writes what
// is held, as the destructor does.
//
//   A A A B          ->  "A (×3)", "B"
//   A B A B A B C    ->  "A (×3)", "B (×3)", "C"
//   A B A C          ->  "A", "B", "A", "C" (no full second round: as they came)
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {

class RepeatedLines {
 public:
  using Write = std::function<void(std::string_view line)>;

  // `longestCycle` is how many different lines one repeating round may hold.
  explicit RepeatedLines(Write write, std::size_t longestCycle = 4);
  RepeatedLines(const RepeatedLines&) = delete;
  RepeatedLines& operator=(const RepeatedLines&) = delete;
  ~RepeatedLines();

  void Add(std::string_view line);
  void Flush();

 private:
  struct Held {
    std::string line;
    long count = 1;
  };
  void WriteFront(std::size_t lines);

  Write write_;
  std::size_t longestCycle_;
  // Distinct lines in arrival order: not yet seen again, or (cycling_) one
  // round of a repeating cycle whose next expected line is held_[next_].
  std::vector<Held> held_;
  bool cycling_ = false;
  std::size_t next_ = 0;
};

}  // namespace contrail
