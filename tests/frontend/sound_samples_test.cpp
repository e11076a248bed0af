#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
}  // namespace contrail::frontend
