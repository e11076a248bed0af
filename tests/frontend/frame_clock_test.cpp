#include "frontend/frame_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace contrail::frontend {
namespace {

TEST(FrameClockTest, MeasuresEachFrameAndCapsTheLongOnes) {
  struct Case {
    double now;
    double expected;
  };
  // One clock through a run: a first tick, ordinary frames, a stall, a clock
  // that steps back and one that reads nonsense.
  const Case cases[] = {
      {100.0, 0.0},                    // nothing to measure yet
      {100.016, 0.016},                // a 60 Hz frame
      {100.020, 0.004},                // a fast one
      {102.0, FrameClock::kMaxFrame},  // a stall counts as a third of a second
      {101.5, 0.0},                    // the clock went back: no time
      {101.6, 0.1},                    // and counts on from there
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
      {101.7, 0.1},  // the bad reading left the last good one in place
  };
  FrameClock clock;
  for (const Case& c : cases) EXPECT_NEAR(clock.Tick(c.now), c.expected, 1e-9) << "at " << c.now;
}

}  // namespace
}  // namespace contrail::frontend
