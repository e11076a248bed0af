#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "frontend/sound_player.h"

namespace contrail::frontend {
namespace {

TEST(SoundSamplesTest, ClipsBecomeStereoAtTheDevicesRate) {
  // Half the device's rate: twice the frames, each between its neighbours.
  const std::vector<short> up = ToDeviceSamples({0.0f, 0.5f, 1.0f}, 22050, 44100);
  ASSERT_EQ(up.size(), 12u);
  EXPECT_EQ(up[0], 0);
  EXPECT_EQ(up[2], 8192);  // halfway to 0.5
  EXPECT_EQ(up[4], 16384);
  for (std::size_t i = 0; i < up.size(); i += 2) EXPECT_EQ(up[i], up[i + 1]);  // both ears alike
  // Twice the rate: half the frames.
  EXPECT_EQ(ToDeviceSamples(std::vector<float>(100, 0.1f), 88200, 44100).size(), 100u);
  // Out of range and nonsense samples are clamped or silent, never wrapped.
  const std::vector<short> odd =
      ToDeviceSamples({3.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}, 44100, 44100);
  EXPECT_EQ(odd, (std::vector<short>{32767, 32767, -32767, -32767, 0, 0}));
  EXPECT_TRUE(ToDeviceSamples({0.5f}, 0, 44100).empty());
  EXPECT_TRUE(ToDeviceSamples({}, 44100, 44100).empty());
}

// A loop read faster or slower: in between samples by interpolation, round
// its end without a seam, and nonsense pitches played as made.
TEST(SoundSamplesTest, LoopsAreReadAtAnyPitchAcrossTheirEnd) {
  const std::vector<short> loop = {0, 0, 100, -100, 200, -200, 300, -300};  // four frames
  std::vector<short> out(8);
  double at = ResampleLoop(loop, 0, 0.5f, out.data(), 4);
  EXPECT_EQ(out, (std::vector<short>{0, 0, 50, -50, 100, -100, 150, -150}));
  EXPECT_DOUBLE_EQ(at, 2);
  at = ResampleLoop(loop, 2.5, 1.0f, out.data(), 4);  // past the end and round
  EXPECT_EQ(out, (std::vector<short>{250, -250, 150, -150, 50, -50, 150, -150}));
  EXPECT_DOUBLE_EQ(at, 2.5);
  at = ResampleLoop(loop, 0, 2.0f, out.data(), 3);
  EXPECT_EQ(out[2], 200);
  EXPECT_EQ(out[4], 0);  // two frames on from the third, wrapped
  EXPECT_DOUBLE_EQ(at, 2);
  ResampleLoop(loop, 0, std::numeric_limits<float>::quiet_NaN(), out.data(), 2);
  EXPECT_EQ(out[2], 100);
  std::fill(out.begin(), out.end(), short{7});
  EXPECT_EQ(ResampleLoop({}, 3, 1.0f, out.data(), 4), 0);
  EXPECT_EQ(out, std::vector<short>(8, 0));  // nothing to play is silence
}

TEST(SoundSamplesTest, ASoundIsFainterFarAwayAndLouderInTheEarOnItsSide) {
  const Listener listener{{0, 0, 0}, {1, 0, 0}};
  struct Case {
    const char* where;
    glm::vec3 at;
    float gain, left, right;
  } cases[] = {
      {"close ahead", {0, 0, 10}, 1, 1, 1},
      {"at the near distance", {0, 40, 0}, 1, 1, 1},
      {"four times as far", {0, 0, 160}, 0.5f, 1, 1},
      {"to the right", {100, 0, 0}, 0.6324555f, 0.3f, 1},
      {"to the left", {-100, 0, 0}, 0.6324555f, 1, 0.3f},
      {"nowhere", {std::numeric_limits<float>::infinity(), 0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Heard heard = HearFrom(listener, c.at, 40);
    EXPECT_NEAR(heard.gain, c.gain, 1e-5f);
    EXPECT_NEAR(heard.left, c.left, 1e-5f);
    EXPECT_NEAR(heard.right, c.right, 1e-5f);
  }
  EXPECT_NEAR(HearFrom(listener, {0, 0, 1200}, 300).gain, 0.5f, 1e-5f);  // a blast carries
}

}  // namespace
}  // namespace contrail::frontend
