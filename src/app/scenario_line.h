#pragma once
// Reading scenario lines: words, the rest of a line, numbers and dates.
// Anything malformed throws ScenarioError with the reason the run fails with.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/calendar.h"

namespace contrail::scenario {

struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "line L: REASON", the failure of line L (counted from 1, in 64 bits).
std::string AtLine(std::int64_t line, std::string_view reason);

// Fails with "usage: USAGE".
[[noreturn]] void FailUsage(std::string_view usage);

// One line with its comment (from a '#' that begins a word) and its trailing
// blanks removed; blanks are spaces and tabs.
class Line {
 public:
  explicit Line(std::string_view raw);

  bool empty() const { return words_.empty(); }
  std::size_t size() const { return words_.size(); }
  const std::string& word(std::size_t index) const { return words_.at(index); }
  // What follows word `index` and the one blank after it, blanks kept.
  std::string_view RestAfter(std::size_t index) const;

 private:
  std::string text_;
  std::vector<std::string> words_;
  std::vector<std::size_t> wordEnds_;
};

// The optional index K at word `index`; 0 when the line is shorter.
std::int64_t IndexAt(const Line& line, std::size_t index);

std::int32_t ParseInt(std::string_view word);
// A whole number of at least 0.
std::int64_t ParseCount(std::string_view word);
float ParseFloat(std::string_view word);
// Seconds of real time, 0 up to kMaxSeconds.
inline constexpr double kMaxSeconds = 1e6;
double ParseSeconds(std::string_view word);
// Digits, optionally a point and more digits: the form a time limit takes.
bool IsPlainDecimal(std::string_view word);
// YYYY-MM-DD naming a day of the Gregorian calendar, years 1..9999.
Date ParseDate(std::string_view word);

// Six decimals with trailing zeros (and a bare point) trimmed: "1", "0.016667".
std::string SecondsText(double seconds);

}  // namespace contrail::scenario
