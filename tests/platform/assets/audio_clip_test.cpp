/*
 * Checks that AudioClip gives its length and samples both when they are synthesized on demand and
 * when they are stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/assets/assets.h"

namespace contrail {
namespace {

TEST(AudioClip, ASynthesizedClipKnowsItsLengthAndIsMadeOnlyWhenFirstPlayed) {
  int made = 0;
  AudioClip clip;
  clip.sampleRate = 100;
  clip.synthesizedCount = 250;
  clip.synthesize = [&made] {
    ++made;
    return std::vector<float>(250, 0.5f);
  };
  // 250 samples at 100 a second; asking for the length must not synthesize them.
  EXPECT_DOUBLE_EQ(clip.length(), 2.5);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.Samples().size(), 250u);
  EXPECT_EQ(&clip.Samples(), &clip.Samples());
  EXPECT_EQ(made, 1);
}

TEST(AudioClip, AClipOfSamplesGivesThemAsTheyAre) {
  AudioClip clip;
  clip.sampleRate = 10;
  clip.samples = {0.1f, 0.2f, 0.3f};
  EXPECT_EQ(&clip.Samples(), &clip.samples);
  EXPECT_DOUBLE_EQ(clip.length(), 0.3);
  // A zero rate gives length 0 instead of a division by zero.
  clip.sampleRate = 0;
  EXPECT_EQ(clip.length(), 0);
}

}  // namespace
}  // namespace contrail
