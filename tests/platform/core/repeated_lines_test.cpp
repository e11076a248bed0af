/*
 * Checks a filter that folds lines repeated in a row, alone or as a round of several, into one
 * line each with its count. Lines go in through Add and come out through a callback, which here
 * collects them into a list. Lines that may still belong to a run are held back until the run
 * ends, Flush is called or the filter is destroyed.
 */
#include "platform/core/repeated_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contrail::testing {
namespace {

using Lines = std::vector<std::string>;

Lines Folded(const Lines& in, std::size_t longestCycle = 4) {
  Lines out;
  {
    // The inner scope matters: the filter writes the lines it still holds when it is destroyed,
    // and that must happen before the list is returned.
    RepeatedLines repeats([&out](std::string_view line) { out.emplace_back(line); }, longestCycle);
    for (const std::string& line : in) repeats.Add(line);
  }
  return out;
}

Lines Times(int count, const Lines& round) {
  Lines lines;
  for (int i = 0; i < count; ++i) lines.insert(lines.end(), round.begin(), round.end());
  return lines;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

TEST(RepeatedLinesTest, RunsFoldIntoOneLineEachWithTheirCountAndEverythingElseKeepsItsOrder) {
  struct Case {
    const char* what;
    Lines in;
    Lines out;
    // Has to match the default of Folded, since it is passed on for each case.
    std::size_t longestCycle = 4;
  };
  // A line carries its own count: three rounds and one more "stay A" give 4 for A and 3 for B. A
  // round of three lines is left alone when the longest cycle is 2.
  const Case cases[] = {
      {"distinct lines", {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d", "e", "f"}},
      {"one line every step",
       Join({{"start"}, Times(120, {"Pull Up"}), {"end"}}),
       {"start", "Pull Up (\u00d7120)", "end"}},
      {"two lines in turn, the run ending mid-round",
       Join({Times(3, {"stay A", "stay B"}), {"stay A", "exit"}}),
       {"stay A (\u00d74)", "stay B (\u00d73)", "exit"}},
      {"a line seen again once is not a run",
       {"download", "failed", "download", "done"},
       {"download", "failed", "download", "done"}},
      {"lines before a cycle are written first",
       Join({{"x", "y"}, Times(2, {"p", "q", "r"})}),
       {"x", "y", "p (\u00d72)", "q (\u00d72)", "r (\u00d72)"}},
      {"a round longer than the longest cycle is not folded",
       Times(2, {"a", "b", "c"}),
       {"a", "b", "c", "a", "b", "c"},
       2},
      {"one run after another",
       Join({Times(5, {"a"}), Times(2, {"b"})}),
       {"a (\u00d75)", "b (\u00d72)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.in, c.longestCycle), c.out) << c.what;
}

TEST(RepeatedLinesTest, FlushWritesWhatIsHeldAndARunStartsAfreshAfterIt) {
  Lines out;
  RepeatedLines repeats([&out](std::string_view line) { out.emplace_back(line); });
  for (int i = 0; i < 3; ++i) repeats.Add("tick");
  // The run could still grow, so nothing has been written yet.
  EXPECT_TRUE(out.empty());
  repeats.Flush();
  repeats.Add("tick");
  repeats.Flush();
  // Had the count gone on across the flush, the second line would not be a bare "tick".
  EXPECT_EQ(out, (Lines{"tick (\u00d73)", "tick"}));
}

}  // namespace
}  // namespace contrail::testing
