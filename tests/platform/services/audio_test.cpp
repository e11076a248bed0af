/*
 * Plays clips on audio sources and checks their state and log lines while the world is stepped in
 * frames of 1/60 s. A source has one main clip, with a position, a loop flag and a music flag that
 * decides whether the log says music or sound, and beside it a list of one-shots that overlap and
 * run out on their own. Play and PlayOneShot take effect at once, while positions advance only as
 * the world's frames run.
 */
#include "platform/services/audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/template.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace contrail {
namespace {

constexpr double kFrame = 1.0 / 60;

// Makes a clip whose length comes from its sample count: at 100 samples a second, 0.5 s is 50
// samples. The low rate keeps ten-second clips small.
std::shared_ptr<const AudioClip> Clip(std::string name, double seconds) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = 100;
  clip.samples.resize(static_cast<std::size_t>(seconds * clip.sampleRate));
  return std::make_shared<const AudioClip>(std::move(clip));
}

class AudioTest : public ::testing::Test {
 protected:
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so that a quotient just under 15 for 0.25 s still
    // runs 15 frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Frame(kFrame);
  }

  testing::LogCapture logged;  // outlives the world, which may log as it goes
  World world;
  SceneObject& object = world.CreateObject("MusicPlayer");
  // The flag is set while the members are being initialised, so every test starts with a music
  // source. The helper is static and hands back the reference it was given.
  AudioSource& source = MusicSource(object.AddComponent<AudioSource>());

  static AudioSource& MusicSource(AudioSource& source) {
    source.music = true;
    return source;
  }
};

TEST_F(AudioTest, PlayingAgainRestartsFromTheBeginning) {
  source.clip = Clip("menu_theme", 10);
  source.Play();
  RunSeconds(0.5);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);

  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // The restart shows before any frame has run, and each Play logs its own line.
  EXPECT_EQ(source.time(), 0);
  RunSeconds(0.25);
  EXPECT_NEAR(source.time(), 0.25, 1e-6);
  EXPECT_EQ(logged.lines(), (std::vector<std::string>{"music: menu_theme", "music: menu_theme"}));
}

TEST_F(AudioTest, RunsOnRealTimeWhateverTheTimeScale) {
  source.clip = Clip("race", 10);
  source.Play();
  // With a time scale of 0 the scaled time stands still, so reaching 1 s shows that the source
  // follows the unscaled frame time.
  world.clock.timeScale = 0;
  RunSeconds(1);
  EXPECT_NEAR(source.time(), 1, 1e-6);
}

TEST_F(AudioTest, StopsAtTheEndUnlessLooping) {
  source.clip = Clip("jingle", 0.5);
  source.Play();
  RunSeconds(0.4);
  EXPECT_TRUE(source.isPlaying());
  // In all 0.6 s have run, past the clip's 0.5 s; a source that ends by itself also goes back to
  // 0.
  RunSeconds(0.2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);

  source.loop = true;
  source.Play();
  // 1.2 s is two full laps of 0.5 s and 0.2 s of a third.
  RunSeconds(1.2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2, 1e-6);

  // Turning the loop off lets the lap in progress finish.
  source.loop = false;
  RunSeconds(0.2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.4, 1e-6);
  RunSeconds(0.2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, DoesNothingWithoutAClip) {
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.PlayOneShot(nullptr);
  EXPECT_EQ(source.playingOneShots(), 0u);
  EXPECT_TRUE(logged.lines().empty());
}

TEST_F(AudioTest, SettingAnotherClipEndsThePlayingOne) {
  source.clip = Clip("menu_theme", 10);
  source.Play();
  RunSeconds(0.5);
  source.clip = Clip("race_theme", 10);
  // Assigning the clip is enough to stop the source; no frame runs in between.
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndEndByThemselves) {
  source.clip = Clip("race_theme", 10);
  source.Play();
  const auto coin = Clip("coin", 1);
  source.PlayOneShot(coin);
  // The first coin sounds from 0 to 1 s and the second from 0.5 to 1.5 s. The checks below fall at
  // 0.5, 1.1 and 1.6 s, with two, one and no coins left, while the main clip plays on.
  RunSeconds(0.5);
  source.PlayOneShot(coin, 0.5f);
  EXPECT_EQ(source.playingOneShots(), 2u);
  EXPECT_EQ(source.oneShots()[1].volumeScale, 0.5f);

  RunSeconds(0.6);
  EXPECT_EQ(source.playingOneShots(), 1u);
  RunSeconds(0.5);
  EXPECT_EQ(source.playingOneShots(), 0u);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(logged.lines(),
            (std::vector<std::string>{"music: race_theme", "sound: coin", "sound: coin"}));
}

// An engine's loop is a sound like the one-shots; a one-shot may be heard
// from a point of the world.
TEST_F(AudioTest, EffectSourcesReportSoundsAndOneShotsKeepWhereTheyAreHeard) {
  SceneObject& plane = world.CreateObject("Plane");
  // The music flag is left unset here, so the log calls even the looping main clip a sound.
  AudioSource& engine = plane.AddComponent<AudioSource>();
  engine.clip = Clip("engine", 1);
  engine.loop = true;
  engine.Play();
  engine.PlayOneShotAt(Clip("boom", 1), {10, 20, 30}, 0.5f);
  engine.PlayOneShot(Clip("tick", 1));
  ASSERT_EQ(engine.playingOneShots(), 2u);
  EXPECT_EQ(engine.oneShots()[0].at, glm::vec3(10, 20, 30));
  EXPECT_EQ(engine.oneShots()[0].volumeScale, 0.5f);
  // Without a given point the position is left empty, which differs from a sound placed at the
  // origin.
  EXPECT_FALSE(engine.oneShots()[1].at);
  EXPECT_EQ(logged.lines(),
            (std::vector<std::string>{"sound: engine", "sound: boom", "sound: tick"}));
}

TEST_F(AudioTest, AnInactiveSourceIsSilentAndRefusesToPlay) {
  source.clip = Clip("race_theme", 10);
  source.Play();
  source.PlayOneShot(Clip("coin", 1));
  // Deactivating the object stops the clip and drops the running one-shots at once, without
  // waiting for a frame.
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playingOneShots(), 0u);

  logged.clear();
  source.Play();
  source.PlayOneShot(Clip("coin", 1));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playingOneShots(), 0u);
  EXPECT_EQ(logged.lines(),
            (std::vector<std::string>{"error: cannot play race_theme on inactive MusicPlayer",
                                      "error: cannot play coin on inactive MusicPlayer"}));
}

TEST_F(AudioTest, PlayOnCreatePlaysWhenFirstEnabledOnly) {
  // The clip is captured when the template is made, so its copies share one clip. The builder sets
  // playOnCreate only after AddComponent has returned, so playing has to start later than that,
  // yet before Instantiate returns.
  const Template music{"Music", [clip = Clip("desert_theme", 10)](SceneObject& root) {
                         auto& s = root.AddComponent<AudioSource>();
                         s.clip = clip;
                         s.music = true;
                         s.playOnCreate = true;
                       }};
  SceneObject& copy = world.Instantiate(music);
  auto* copied = copy.GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->isPlaying());

  copy.SetActive(false);
  copy.SetActive(true);
  // The first enabling used up playOnCreate: switching off stopped the clip, and switching on
  // again does not restart it.
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(logged.lines(), (std::vector<std::string>{"music: desert_theme"}));
}

TEST_F(AudioTest, PauseReportsOnlyChanges) {
  AudioSystem audio;
  // A new system is not paused, so this first call changes nothing and logs nothing.
  audio.SetPaused(false);
  audio.SetPaused(true);
  audio.SetPaused(true);
  EXPECT_TRUE(audio.paused());
  audio.SetPaused(false);
  audio.SetPaused(false);
  EXPECT_FALSE(audio.paused());
  EXPECT_EQ(logged.lines(), (std::vector<std::string>{"audio: paused", "audio: resumed"}));
}

}  // namespace
}  // namespace contrail
