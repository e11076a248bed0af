/*
 * Splits a scenario line into words and turns words into checked values, throwing ScenarioError as
 * soon as a value is malformed. A Line strips the comment and the trailing blanks once, then keeps
 * the text, its words and where each word ended, so a command can read single words or the
 * untouched rest. The number readers share one strict parser and add their own range checks.
 * SecondsText goes the other way, from a number to text.
 */
#include "app/scenario_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace contrail::scenario {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void BadNumber(std::string_view word) {
  throw ScenarioError("bad number \"" + std::string(word) + "\"");
}

// The whole word must be the number.
template <class T>
T ParseWhole(std::string_view word) {
  // from_chars skips no leading blanks and takes no plus sign, and the end check refuses
  // leftovers: "12x" stops at the x and throws, as does a value too large for T.
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) BadNumber(word);
  return value;
}

}  // namespace

Line::Line(std::string_view raw) {
  std::size_t end = raw.size();
  // A '#' inside a word stays: "a#b" is one word, while "a #b" is cut to "a".
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (raw[i] == '#' && (i == 0 || IsBlank(raw[i - 1]))) {
      end = i;
      break;
    }
  // A CR left by a file written on another system counts as a trailing blank.
  while (end > 0 && (IsBlank(raw[end - 1]) || raw[end - 1] == '\r')) --end;
  text_ = raw.substr(0, end);

  for (std::size_t i = 0; i < text_.size();) {
    if (IsBlank(text_[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text_.size() && !IsBlank(text_[i])) ++i;
    words_.push_back(text_.substr(start, i - start));
    // One past the word's last character. "say  hi" with two blanks gives 3 and 7, so RestAfter(0)
    // starts at 4 and returns " hi" with one blank kept.
    wordEnds_.push_back(i);
  }
}

std::string_view Line::RestAfter(std::size_t index) const {
  const std::size_t start = wordEnds_.at(index) + 1;
  // After the last word, start is one past the end of the text, where substr would throw.
  if (start >= text_.size()) return {};
  return std::string_view(text_).substr(start);
}

std::string AtLine(std::int64_t line, std::string_view reason) {
  return "line " + std::to_string(line) + ": " + std::string(reason);
}

void FailUsage(std::string_view usage) { throw ScenarioError("usage: " + std::string(usage)); }

std::int64_t IndexAt(const Line& line, std::size_t index) {
  return line.size() > index ? ParseCount(line.word(index)) : 0;
}

std::int32_t ParseInt(std::string_view word) { return ParseWhole<std::int32_t>(word); }

std::int64_t ParseCount(std::string_view word) {
  const auto count = ParseWhole<std::int64_t>(word);
  if (count < 0) BadNumber(word);
  return count;
}

float ParseFloat(std::string_view word) {
  const auto value = ParseWhole<float>(word);
  // from_chars reads "inf" and "nan" as floats, so they have to be refused here.
  if (!std::isfinite(value)) BadNumber(word);
  return value;
}

double ParseSeconds(std::string_view word) {
  const auto value = ParseWhole<double>(word);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(value >= 0 && value <= kMaxSeconds)) BadNumber(word);
  return value;
}

bool IsPlainDecimal(std::string_view word) {
  const std::size_t point = word.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (point == std::string_view::npos) return digits(word);
  return digits(word.substr(0, point)) && digits(word.substr(point + 1));
}

Date ParseDate(std::string_view word) {
  const auto bad = [&] { return ScenarioError("bad date \"" + std::string(word) + "\""); };
  const auto field = [&](std::size_t start, std::size_t length) {
    const std::string_view part = word.substr(start, length);
    // The number parser would take a minus sign, so the day in "2024-01--5" has to be stopped
    // here.
    if (part.find_first_not_of("0123456789") != std::string_view::npos) throw bad();
    return ParseWhole<int>(part);
  };
  if (word.size() != 10 || word[4] != '-' || word[7] != '-') throw bad();
  const Date date{field(0, 4), field(5, 2), field(8, 2)};
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be known to be 1 to 12 before it indexes kDays.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) throw bad();
  const int monthDays = kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
  if (date.day > monthDays) throw bad();
  return date;
}

std::string SecondsText(double seconds) {
  char digits[64];
  const int length = std::snprintf(digits, sizeof digits, "%.6f", seconds);
  std::string text(digits, length > 0 ? static_cast<std::size_t>(length) : 0);
  // 1.5 prints as "1.500000" and is cut to "1.5"; 1 loses its zeros and then its point. Text
  // without a point, such as "inf", must keep its characters.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.0000001 prints as "-0.000000", which trims to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace contrail::scenario
