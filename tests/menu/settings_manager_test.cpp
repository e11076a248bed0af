/*
 * Opens a settings panel beside a test sound manager and checks what its component stores, plays
 * and shows. The scene lambda hands the built component to a shared reference, which the tests use
 * after Boot to press its buttons directly. Results are read back from the preferences, the audio
 * state, the log and the active flags of the panel's children. A stored setting has to be written
 * before Boot, because the component reads it when the panel first opens.
 */
#include "menu/settings_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"

namespace contrail::testing {
namespace {

// A settings panel, open from the start, beside a sound manager.
class SettingsManagerTest : public MenuEngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Settings", 0, [this](World& w) {
      AddTestSoundManager(w);
      SceneObject& panel = w.CreateObject("SettingsPanel");
      SettingsManager& manager = panel.AddComponent<SettingsManager>();
      manager.SettingsMenu = panel;
      manager.SoundOff = w.CreateObject("SoundOff", &panel);
      manager.SoundOn = w.CreateObject("SoundOn", &panel);
      manager.tick1 = w.CreateObject("tick1", &panel);
      manager.tick2 = w.CreateObject("tick2", &panel);
      manager.tick3 = w.CreateObject("tick3", &panel);
      settings = manager;
    });
  }
  void Boot() {
    ASSERT_TRUE(world().BootScene("Settings"));
    Frames(1);
  }
  // Counts since the log was last cleared, so a test that wants the button clicks alone clears it
  // after Boot.
  long Clicks() const { return logged.Count("sound: Click"); }
  // Which ticks show, as "010".
  std::string Ticks() const {
    std::string shown;
    for (const Ref<SceneObject>* tick : {&settings->tick1, &settings->tick2, &settings->tick3})
      shown += (*tick)->activeSelf() ? '1' : '0';
    return shown;
  }

  Ref<SettingsManager> settings;
};

TEST_F(SettingsManagerTest, FirstOpeningFollowsTheStoredSoundSetting) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // Nothing stored means on, and the default is written back as 1. Of the stored numbers tried, 1
  // is on, while 5 counts as off and is rewritten as 0.
  for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{5, false}}) {
    SCOPED_TRACE(c.stored.value_or(-1));
    StartOver();
    if (c.stored) engine->prefs.SetInt("IsSoundOn", *c.stored);
    Boot();
    EXPECT_EQ(engine->prefs.GetInt("IsSoundOn", -1), c.on ? 1 : 0);
    EXPECT_EQ(engine->audio.paused(), !c.on);
    // The two objects are switches: SoundOff shows while sound is on, SoundOn while it is off.
    EXPECT_EQ(settings->SoundOff->activeSelf(), c.on);
    EXPECT_EQ(settings->SoundOn->activeSelf(), !c.on);
    EXPECT_EQ(Clicks(), 2);  // the sound switch and the control scheme
    EXPECT_FALSE(engine->prefs.HasKey("streeingControl"));
    EXPECT_EQ(SettingsManager::instance.held(), settings.TryGet());
  }
}

TEST_F(SettingsManagerTest, SoundSwitchesAndSchemeButtons) {
  engine->prefs.SetInt("streeingControl", 1);
  Boot();
  logged.clear();
  settings->TurnSoundOff();
  EXPECT_TRUE(engine->audio.paused());
  EXPECT_EQ(engine->prefs.GetInt("IsSoundOn", -1), 0);
  EXPECT_TRUE(settings->SoundOn->activeSelf());
  settings->TurnSoundOn();
  EXPECT_FALSE(engine->audio.paused());
  EXPECT_EQ(engine->prefs.GetInt("IsSoundOn", -1), 1);
  EXPECT_TRUE(settings->SoundOff->activeSelf());
  EXPECT_FALSE(settings->SoundOn->activeSelf());
  // The stored scheme's tick alone shows; choosing stores the choice and moves the tick.
  EXPECT_EQ(Ticks(), "010");
  const char* ticks[] = {"100", "010", "001"};
  for (int scheme : {0, 1, 2}) {
    settings->ChangeController(scheme);
    EXPECT_EQ(engine->prefs.GetInt("streeingControl"), scheme);
    EXPECT_EQ(Ticks(), ticks[scheme]);
  }
  settings->ChangeController(7);  // no such scheme: the stick
  EXPECT_EQ(engine->prefs.GetInt("streeingControl"), 2);
  EXPECT_EQ(Ticks(), "001");
  // Two sound switches, three schemes from the loop and the unknown scheme 7 make 2 + 3 + 1 = 6
  // clicks.
  EXPECT_EQ(Clicks(), 6);
}

TEST_F(SettingsManagerTest, BackHidesThePanelAndReopeningDoesNotStartItAgain) {
  Boot();
  logged.clear();
  settings->OnBack();
  EXPECT_FALSE(settings->SettingsMenu->activeSelf());
  EXPECT_EQ(Clicks(), 1);

  // The stored value now disagrees with the running state. If reopening ran the first-opening
  // steps again, audio would pause and the click count would pass 1.
  engine->prefs.SetInt("IsSoundOn", 0);
  settings->SettingsMenu->SetActive(true);
  Frames(1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(engine->audio.paused());
  EXPECT_TRUE(settings->SoundOff->activeSelf());
}

}  // namespace
}  // namespace contrail::testing
