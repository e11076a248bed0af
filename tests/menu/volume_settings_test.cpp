/*
 * Presses the music and effects volume buttons through their component and follows each press to
 * the caption, the stored preference and the audio engine. The effects volume is stored before
 * Boot so that the component starts from it, while music has no stored value and starts full.
 */
#include "menu/volume_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

// The two volume buttons' component with their captions, beside a sound manager.
class VolumeSettingsTest : public MenuEngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Volumes", 0, [this](World& w) {
      AddTestSoundManager(w);
      SceneObject& panel = w.CreateObject("SettingsMenu");
      VolumeSettings& component = panel.AddComponent<VolumeSettings>();
      component.musicLabel = w.CreateObject("Music", &panel).AddComponent<TextLabel>();
      component.effectsLabel = w.CreateObject("Effects", &panel).AddComponent<TextLabel>();
      volumes = component;
    });
  }
  void Boot() {
    ASSERT_TRUE(world().BootScene("Volumes"));
    Frames(1);
  }

  Ref<VolumeSettings> volumes;
};

TEST_F(VolumeSettingsTest, EachPressIsAQuarterLowerThenFullAgainStoredAndHeard) {
  engine->prefs.SetFloat("EffectsVolume", 0.6f);  // an odd value comes back into step
  Boot();
  EXPECT_EQ(volumes->musicLabel->text, "Music: 100%");
  EXPECT_EQ(volumes->effectsLabel->text, "Effects: 60%");

  std::vector<std::string> captions;
  // Five presses go once round the cycle: four steps down to 0%, then back to 100%.
  for (int press = 0; press < 5; ++press) {
    volumes->StepMusic();
    captions.push_back(volumes->musicLabel->text);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Music: 75%", "Music: 50%", "Music: 25%",
                                                "Music: 0%", "Music: 100%"}));
  // One more press from full gives 0.75, which a float holds exactly, so plain equality is enough
  // below.
  volumes->StepMusic();
  EXPECT_EQ(engine->prefs.GetFloat("MusicVolume", -1), 0.75f);
  EXPECT_EQ(engine->audio.musicVolume, 0.75f);

  // From 0.6 the press goes to the next quarter down, 0.5; taking off a plain 0.25 would give
  // 0.35.
  volumes->StepEffects();
  EXPECT_EQ(volumes->effectsLabel->text, "Effects: 50%");
  EXPECT_EQ(engine->audio.effectsVolume, 0.5f);
  EXPECT_EQ(engine->audio.musicVolume, 0.75f);  // each its own
  // Six music presses and one effects press.
  EXPECT_EQ(logged.Count("sound: Click"), 7);
}

}  // namespace
}  // namespace contrail::testing
