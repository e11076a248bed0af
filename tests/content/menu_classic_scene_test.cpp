/*
 * Walks the classic menu scene by pressing its buttons and checking which panels are active
 * afterwards. Each test starts with Boot, which installs the pictures and stores how many levels
 * were played before the scene starts. Clicks then run one frame each, so that a check sees their
 * effect. The scene named Menu is a stub with a single object, enough to show that a level button
 * leads there.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/menu_assets.h"
#include "content/scenes.h"
#include "data/pref_keys.h"
#include "platform/core/scene_object.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class ClassicMenuSceneTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuCanvas"); });
    scenes.Register("ClassicMenu", 3, content::BuildClassicMenu);
  }
  // Called by each test rather than from SetUp, because the number of levels played differs
  // between them.
  void Boot(int maxPlayed) {
    content::InstallMenuAssets(engine->resources, content::ShippedPictureFolder());
    engine->prefs.SetInt(pref_keys::kMaxPlayed, maxPlayed);
    ASSERT_TRUE(world().BootScene("ClassicMenu"));
    Frames(1);
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  void Click(const std::string& name, int k = 0) {
    Button* button = FindActiveButton(world(), name, k);
    ASSERT_NE(button, nullptr) << name << " " << k;
    ASSERT_TRUE(button->Press()) << name;
    Frames(1);
  }
  // False for a hidden object and also for a name that is not in the scene. Hidden objects count
  // towards k, so LevelLock 2 is the third lock even when the first two are lifted.
  bool Shown(const std::string& name, int k = 0) {
    SceneObject* object = FindObject(world(), name, k);
    return object && object->activeInHierarchy();
  }
};

TEST_F(ClassicMenuSceneTest, PlayLeadsThroughThePlaneChoiceToTheLevelMenuAndBack) {
  Boot(0);
  EXPECT_TRUE(Shown("MainMenuParent"));
  EXPECT_FALSE(Shown("GarageScene"));
  EXPECT_EQ(FindObject(world(), "coinsTxt", 0)->GetComponent<TextLabel>()->text, "0");

  Click("Play");
  EXPECT_FALSE(Shown("MainMenuParent"));
  EXPECT_TRUE(Shown("carSelection"));
  EXPECT_TRUE(Shown("GarageScene"));
  Click("ToLevels");
  EXPECT_TRUE(Shown("levelSelectioMenu"));
  EXPECT_FALSE(Shown("carSelection"));
  Click("Settings");  // the level menu's own, on the shared panel
  EXPECT_TRUE(Shown("SettingsMenu"));
  Click("OnBack");
  Click("Back");
  EXPECT_TRUE(Shown("carSelection"));
  Click("BackToMain");
  EXPECT_TRUE(Shown("MainMenuParent"));
  EXPECT_FALSE(Shown("GarageScene"));

  engine->input.SetKey("Escape", true);  // the back key, on the main buttons again
  Frames(1);
  engine->input.EndFrame();
  EXPECT_TRUE(Shown("ExitMenu"));
  EXPECT_TRUE(engine->audio.paused());
  // Quitting only raises a flag on the engine, so the test can still look at it and at the log.
  Click("YesQuit");
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_TRUE(logged.errors().empty());
}

TEST_F(ClassicMenuSceneTest, TheLevelsPlayedLiftTheirLocksAndALevelButtonLoadsTheMenu) {
  Boot(2);
  Click("Play");
  Click("ToLevels");
  // With 2 levels played, locks 0 and 1 are gone and locks 2 to 8 remain.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Shown("LevelLock", i), i >= 2) << i;
  EXPECT_FALSE(Shown("loadingImg"));

  Click("LevelSelected", 4);
  // Levels are stored counting from zero, so the fifth button gives 4. The default of -1 would
  // show that nothing was written.
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kLevelIndex, -1), 4);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace contrail::testing
