/*
 * Samples Perlin noise at 2000 points for range, spread and repeatability, then checks that seeded
 * random draws repeat and keep to their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/noise.h"
#include "platform/math/random.h"

namespace contrail {
namespace {

TEST(Noise, StaysAboutZeroToOneAndRepeats) {
  float low = 1, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const float x = i * 0.037f, y = i * 0.61f;
    const float n = noise::Perlin(x, y);
    low = std::min(low, n);
    high = std::max(high, n);
    EXPECT_EQ(n, noise::Perlin(x, y));
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  // A constant 0.5 would pass the two bounds above but fails here.
  EXPECT_LT(low, 0.3f);  // it does move
  EXPECT_GT(high, 0.7f);
  EXPECT_FLOAT_EQ(noise::Perlin(3, 7), 0.5f);
}

TEST(Random, SeedRepeatsTheDrawsAndRangesHoldTheirBounds) {
  random::Seed(42);
  const float first = random::Range(0.0f, 100.0f);
  const int second = random::Range(0, 10);
  // Repeating the draws takes the same calls in the same order after the seed.
  random::Seed(42);
  EXPECT_EQ(random::Range(0.0f, 100.0f), first);
  EXPECT_EQ(random::Range(0, 10), second);

  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const float f = random::Range(-2.0f, 3.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
    // For ints the upper bound is left out, so 8 must not turn up; the float check above admits
    // its upper bound.
    seen.insert(random::Range(5, 8));
  }
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
  EXPECT_EQ(random::Range(4, 4), 4);  // empty range
  EXPECT_EQ(random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace contrail
