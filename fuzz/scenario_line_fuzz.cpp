// The scenario line reader and its number and date parsers on any line: each
// either fails with ScenarioError or gives a value that means what the text
// says.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "app/scenario_line.h"
#include "fuzz_support.h"

namespace {
using namespace contrail;
using namespace contrail::scenario;

// Swallows ScenarioError alone; an exception of another type escapes and ends the run. A broken
// property inside the callback still stops the run, because Require aborts and does not throw.
template <class Parse>
void Try(Parse parse) {
  try {
    parse();
  } catch (const ScenarioError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  // Built outside Try, so splitting a line must not throw, whatever bytes it holds.
  const Line line(raw);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string& word = line.word(i);
    fuzz::Require(!word.empty() && word.find_first_of(" \t") == std::string::npos,
                  "words are not empty and hold no blanks");
    fuzz::Require(raw.find(word) != std::string_view::npos, "words come from the line");
    fuzz::Require(word.front() != '#', "a comment is no word");
    (void)line.RestAfter(i);
    Try([&] { (void)ParseInt(word); });
    Try([&] { fuzz::Require(ParseCount(word) >= 0, "a count is not negative"); });
    Try([&] { fuzz::Require(std::isfinite(ParseFloat(word)), "a float is finite"); });
    Try([&] {
      const double seconds = ParseSeconds(word);
      fuzz::Require(seconds >= 0 && seconds <= kMaxSeconds, "seconds in range");
      (void)SecondsText(seconds);
    });
    Try([&] {
      const Date date = ParseDate(word);
      char text[16];
      // Printing the date back with zero padding catches loose parsing: if "2024-1-5" were
      // accepted, it would print as "2024-01-05" and differ from the word.
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
      fuzz::Require(word == text, "a date reads as it is written");
    });
    if (IsPlainDecimal(word) && word.size() < 7) {
      bool parsed = true;
      // Try hides whether the parser threw, so the flag records it: it drops to false before the
      // call and returns to true only if the call comes back.
      Try([&] {
        parsed = false;
        (void)ParseSeconds(word);
        parsed = true;
      });
      fuzz::Require(parsed, "a short plain decimal is a time limit");
    }
  }
  return 0;
}
