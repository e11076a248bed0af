/*
 * Boots a scene holding one SoundManager and checks its effect on the engine's audio state and on
 * its own two sources. Boot() loads the scene, runs a frame and returns the static instance.
 * Stored settings therefore go into prefs before Boot(), and their effect is read from
 * engine->audio after it. The other tests act on the running manager and look at its objects, its
 * sources and the log.
 */
#include "data/sound_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/services/audio.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

std::shared_ptr<const AudioClip> Clip(std::string name, double seconds) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples.resize(static_cast<std::size_t>(seconds * clip.sampleRate));
  return std::make_shared<const AudioClip>(std::move(clip));
}

SoundManager& AddSoundManager(World& w, const std::string& name) {
  SceneObject& object = w.CreateObject(name);
  SoundManager& sound = object.AddComponent<SoundManager>();
  // Made before the effects source, so this is child(0) in the duplicate test. Its volume of 1
  // differs from the 0.4 expected after Boot(), so that value has to come from the manager.
  AudioSource& music = w.CreateObject("background2D", &object).AddComponent<AudioSource>();
  music.loop = true;
  music.music = true;
  music.volume = 1;
  sound.background2D = music;
  sound.gameplayAsource = w.CreateObject("gameplayAsource", &object).AddComponent<AudioSource>();
  return sound;
}

class SoundManagerTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Sound", 0, [](World& w) { AddSoundManager(w, "SoundManager"); });
  }
  SoundManager& Boot() {
    world().BootScene("Sound");
    Frames(1);
    return *SoundManager::Instance();
  }
};

TEST_F(SoundManagerTest, ALaterManagerTakesItsWholeObjectAway) {
  SoundManager& first = Boot();
  SoundManager& second = AddSoundManager(world(), "SecondSoundManager");
  // `second` must not be used once the frame has destroyed it, so Refs taken now tell what became
  // of its object, a component beside it and a child.
  Ref<SceneObject> secondObject(second.object());
  Ref<TextLabel> neighbour(second.object().AddComponent<TextLabel>());
  Ref<SceneObject> child(second.object().child(0));
  EXPECT_EQ(SoundManager::Instance(), &first);

  Frames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_FALSE(neighbour);
  EXPECT_FALSE(child);
  EXPECT_EQ(SoundManager::Instance(), &first);
  EXPECT_NE(world().FindByName("SoundManager"), nullptr);
}

TEST_F(SoundManagerTest, TheSoundSettingPausesOrResumesAllAudio) {
  struct Case {
    std::optional<int> isSoundOn;
    // Starts as the opposite of pausedAfter, so a manager that left the audio alone would fail.
    // Only 1 or no value means on: 2 pauses just as 0 does.
    bool pausedBefore;
    bool pausedAfter;
  };
  // A first run, with nothing stored, is heard.
  for (const Case& c : {Case{std::nullopt, true, false}, Case{0, false, true}, Case{2, false, true},
                        Case{1, true, false}}) {
    SCOPED_TRACE(c.isSoundOn.value_or(-1));
    Restart();
    engine->prefs.DeleteAll();
    if (c.isSoundOn) engine->prefs.SetInt("IsSoundOn", *c.isSoundOn);
    engine->audio.SetPaused(c.pausedBefore);
    Boot();
    EXPECT_EQ(engine->audio.paused(), c.pausedAfter);
  }
}

TEST_F(SoundManagerTest, TheStoredVolumesSetTheMusicAndTheEffects) {
  struct Case {
    std::optional<float> music, effects;
    float musicVolume, effectsVolume;
  };
  // NaN passes through an ordinary clamp, as it compares false with both bounds. It must give full
  // volume like a missing value, while 3 becomes 1 and -1 becomes 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{std::nullopt, std::nullopt, 1, 1}, Case{0.25f, 0.0f, 0.25f, 0},
                        Case{3.0f, -1.0f, 1, 0}, Case{nan, 0.5f, 1, 0.5f}}) {
    SCOPED_TRACE(c.musicVolume);
    Restart();
    engine->prefs.DeleteAll();
    if (c.music) engine->prefs.SetFloat("MusicVolume", *c.music);
    if (c.effects) engine->prefs.SetFloat("EffectsVolume", *c.effects);
    Boot();
    EXPECT_EQ(engine->audio.musicVolume, c.musicVolume);
    EXPECT_EQ(engine->audio.effectsVolume, c.effectsVolume);
  }
}

TEST_F(SoundManagerTest, MusicPlaysAtItsOwnVolumeAndRestartsWhenPlayedAgain) {
  SoundManager& sound = Boot();
  EXPECT_EQ(sound.background2D->volume, 0.4f);

  const auto menu = Clip("menu", 5);
  sound.PlayBGSound(menu);
  Frames(30);
  EXPECT_NEAR(sound.background2D->time(), 0.5, 1e-6);
  // No frame runs between this call and the checks, so the call itself must put time() back to 0.
  sound.PlayBGSound(menu);
  EXPECT_TRUE(sound.background2D->isPlaying());
  EXPECT_EQ(sound.background2D->time(), 0);

  const auto level = Clip("level", 5);
  sound.PlayBGSound(level);
  EXPECT_EQ(sound.background2D->clip, level);
  EXPECT_TRUE(sound.background2D->isPlaying());
  EXPECT_EQ(logged.Count("music: menu"), 2);
  EXPECT_EQ(logged.Count("music: level"), 1);
}

TEST_F(SoundManagerTest, ClicksOverlapOnTheEffectsSource) {
  SoundManager& sound = Boot();
  // 0.04 s is about 2.4 frames of 1/60 s: both clicks still sound when counted, and three frames,
  // 0.05 s, outlast them.
  const auto click = Clip("click", 0.04);
  sound.PlaybuttonSound(click);
  sound.PlaybuttonSound(click);
  EXPECT_EQ(sound.gameplayAsource->playingOneShots(), 2u);
  EXPECT_EQ(sound.background2D->playingOneShots(), 0u);
  EXPECT_EQ(logged.Count("sound: click"), 2);
  Frames(3);
  EXPECT_EQ(sound.gameplayAsource->playingOneShots(), 0u);
}

}  // namespace
}  // namespace contrail::testing
