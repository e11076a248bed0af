/*
 * Reads the samples of the clips that GameSoundClips and GameEffectSounds hand out, with no engine
 * set up. Tables pair each clip with its expected name and a range of seconds, and ExpectAudible
 * applies the same checks to every row. Two more tests look at the join of the engine loop and at
 * whether asking twice gives the same clips.
 */
#include "content/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/effect_clips.h"

namespace contrail::content {
namespace {

// Refers to the owner's shared pointer without sharing ownership, so the set of clips it was taken
// from must outlive the case. The tests keep that set in a local reference for as long as their
// table.
struct ClipCase {
  const std::shared_ptr<const AudioClip>& clip;
  const char* name;
  double minSeconds, maxSeconds;
};

// Named, as long as its moment, finite, heard and never clipped.
void ExpectAudible(const ClipCase& c) {
  SCOPED_TRACE(c.name);
  // Returns from this helper on a null clip, before the checks below read through the pointer.
  ASSERT_NE(c.clip, nullptr);
  EXPECT_EQ(c.clip->name, c.name);
  EXPECT_EQ(c.clip->sampleRate, 44100);
  EXPECT_GE(c.clip->length(), c.minSeconds);
  EXPECT_LE(c.clip->length(), c.maxSeconds);
  float peak = 0;
  bool finite = true;
  for (float s : c.clip->Samples()) {
    // NaN needs its own flag: std::max(peak, NaN) keeps the old peak, so the peak checks alone
    // would let it through.
    finite = finite && std::isfinite(s);
    peak = std::max(peak, std::abs(s));
  }
  EXPECT_TRUE(finite);
  // A peak of 0.05 fails as too quiet, 1.0 still passes, and 1.01 fails as clipped.
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 1.0f);
}

TEST(SoundClips, AreAudibleMonoClipsOfTheirIntendedLength) {
  const SoundClips& clips = GameSoundClips();
  // The bounds are in seconds. At 44100 samples a second, the click's 0.03 to 0.06 s are about
  // 1323 to 2646 mono samples.
  const ClipCase cases[] = {
      {clips.menuTheme, "MenuTheme", 3, 8},
      {clips.gameplayTheme, "GameplayTheme", 3, 8},
      {clips.buttonClick, "ButtonClick", 0.03, 0.06},
      {clips.levelFailed, "LevelFailed", 1, 3},
      {clips.levelComplete, "LevelComplete", 1, 3},
      {clips.levelMenuTheme, "LevelMenuTheme", 3, 8},
  };
  for (const ClipCase& c : cases) {
    ExpectAudible(c);
    EXPECT_EQ(c.clip->Samples().size(), c.clip->synthesizedCount) << c.name;
  }
}

TEST(SoundClips, EffectsAreAudibleAndAsLongAsTheirMoment) {
  const EffectSounds& sounds = GameEffectSounds();
  const ClipCase cases[] = {
      {sounds.engine, "EngineLoop", 0.5, 2},
      {sounds.gunBurst, "GunBurst", 0.2, 0.5},
      {sounds.hitTaken, "HitTaken", 0.1, 0.6},
      {sounds.hitGiven, "HitGiven", 0.05, 0.2},
      {sounds.explosionAir, "ExplosionAir", 1, 4},
      {sounds.explosionGround, "ExplosionGround", 1, 4},
      {sounds.pullUp, "PullUp", 0.4, 1},  // no longer than its repeat
      {sounds.lockTone, "LockTone", 0.2, 1},
      {sounds.ringChime, "RingChime", 0.3, 2},
      {sounds.lowFuel, "LowFuel", 0.2, 1},
      {sounds.typingTick, "TypingTick", 0.01, 0.05},
      {sounds.splash, "SplashSting", 3, 10},  // within the splash's 10 s
  };
  for (const ClipCase& c : cases) ExpectAudible(c);
}

// The engine plays round and round: its last sample leads into its first as
// smoothly as any two neighbours inside it.
TEST(SoundClips, TheEngineLoopHasNoSeam) {
  const std::vector<float>& engine = GameEffectSounds().engine->Samples();
  // With just two samples the only inner step would be the join itself, and the comparison below
  // could not fail.
  ASSERT_GT(engine.size(), 2u);
  float largestStep = 0;
  for (std::size_t i = 1; i < engine.size(); ++i)
    largestStep = std::max(largestStep, std::abs(engine[i] - engine[i - 1]));
  // The samples 0, 0.2, 0.1 would pass, with a join of 0.1 against a largest step of 0.2. The
  // samples 0, 0.2, 0.4 would fail, as the jump back is 0.4.
  EXPECT_LE(std::abs(engine.front() - engine.back()), largestStep);
}

TEST(SoundClips, AreMadeOnceAndShared) {
  const SoundClips& first = GameSoundClips();
  const SoundClips& again = GameSoundClips();
  // Shared pointers compare by address, so this asks for the very same clip. The next line
  // compares sample values, to show that the two themes differ in sound and not just in name.
  EXPECT_EQ(first.menuTheme, again.menuTheme);
  EXPECT_NE(first.menuTheme->Samples(), first.levelMenuTheme->Samples());
}

}  // namespace
}  // namespace contrail::content
