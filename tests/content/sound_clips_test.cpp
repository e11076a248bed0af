#include "content/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace contrail::content {
namespace {

TEST(SoundClips, AreAudibleMonoClipsOfTheirIntendedLength) {
  const SoundClips& clips = GameSoundClips();
  struct Case {
    const std::shared_ptr<const AudioClip>& clip;
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {clips.menuTheme, "MenuTheme", 3, 8},
      {clips.gameplayTheme, "GameplayTheme", 3, 8},
      {clips.buttonClick, "ButtonClick", 0.03, 0.06},
      {clips.levelFailed, "LevelFailed", 1, 3},
      {clips.levelComplete, "LevelComplete", 1, 3},
      {clips.levelMenuTheme, "LevelMenuTheme", 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.clip, nullptr);
    EXPECT_EQ(c.clip->name, c.name);
    EXPECT_EQ(c.clip->sampleRate, 44100);
    EXPECT_GE(c.clip->length(), c.minSeconds);
    EXPECT_LE(c.clip->length(), c.maxSeconds);
    float peak = 0;
    bool finite = true;
    for (float s : c.clip->Samples()) {
      finite = finite && std::isfinite(s);
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_EQ(c.clip->Samples().size(), c.clip->synthesizedCount);
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(SoundClips, AreMadeOnceAndShared) {
  const SoundClips& first = GameSoundClips();
  const SoundClips& again = GameSoundClips();
  EXPECT_EQ(first.menuTheme, again.menuTheme);
  EXPECT_NE(first.menuTheme->Samples(), first.levelMenuTheme->Samples());
}

}  // namespace
}  // namespace contrail::content
