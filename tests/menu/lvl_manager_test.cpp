/*
 * Builds a small level menu scene and checks how many locks the played levels lift, which panels
 * the named buttons switch, and how a choice is stored and leads to the menu scene. Boot creates
 * the scene through the registered builder, which fills in the component's references and leaves
 * it in levels. Tests then call its handlers and read the panels, the preferences and the log.
 */
#include "menu/lvl_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"

namespace contrail::testing {
namespace {

class LVLManagerTest : public MenuEngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("LevelMenu", 0, [this](World& w) {
      AddTestSoundManager(w);
      SceneObject& canvas = w.CreateObject("Canvas");
      LVLManager& m = canvas.AddComponent<LVLManager>();
      m.loadingImg = w.CreateObject("Loading", &canvas);
      m.SettingsBg = w.CreateObject("SettingsBg", &canvas);
      m.SettingsBg->SetActive(false);
      m.levelSelectioMenu = w.CreateObject("LevelMenu", &canvas);
      m.CarSelectionMenu = w.CreateObject("CarSelection", &canvas);
      m.CarSelectionMenu->SetActive(false);
      // The builder runs during Boot, so a test that wants another number of locks sets the field
      // before booting.
      for (int i = 0; i < locks; ++i)
        m.LevelLock.push_back(w.CreateObject("Lock" + std::to_string(i), &canvas));
      levels = m;
    });
    scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuRoot"); });
  }
  void Boot() {
    ASSERT_TRUE(world().BootScene("LevelMenu"));
    Frames(1);
  }
  std::vector<bool> LocksShown() const {
    std::vector<bool> shown;
    for (const Ref<SceneObject>& lock : levels->LevelLock) shown.push_back(lock->activeSelf());
    return shown;
  }

  int locks = 5;
  Ref<LVLManager> levels;
};

TEST_F(LVLManagerTest, LevelsPlayedLiftAtMostThreeLocks) {
  struct Case {
    std::optional<int> maxPlayed;
    int locks;
    std::vector<bool> shown;
  };
  // The first min(MaxPlayed, 3, number of locks) locks go and the rest stay. With 5 played, ten
  // locks lose three, while two locks lose both without an error; no stored value counts as 0.
  for (const Case& c : std::vector<Case>{
           {std::nullopt, 3, {true, true, true}},
           {0, 3, {true, true, true}},
           {2, 5, {false, false, true, true, true}},
           {5, 10, {false, false, false, true, true, true, true, true, true, true}},
           {5, 2, {false, false}},
       }) {
    // Here -1 marks the case without a stored value.
    SCOPED_TRACE(c.maxPlayed.value_or(-1));
    StartOver();
    locks = c.locks;
    if (c.maxPlayed) engine->prefs.SetInt("MaxPlayed", *c.maxPlayed);
    Boot();
    EXPECT_EQ(LocksShown(), c.shown);
    EXPECT_TRUE(logged.errors().empty());
  }
}

TEST_F(LVLManagerTest, StartsWithItsMusicAndTheLoadingPictureHidden) {
  Boot();
  // The scene builder leaves the loading picture on, so it is the component that has hidden it by
  // its first frame.
  EXPECT_FALSE(levels->loadingImg->activeSelf());
  EXPECT_EQ(LVLManager::instance.held(), levels.TryGet());
  EXPECT_EQ(logged.Texts("music"), std::vector<std::string>{"LevelMenuTheme"});

  // The locks follow "MaxPlayed" again when asked.
  engine->prefs.SetInt("MaxPlayed", 1);
  levels->updateGui();
  EXPECT_EQ(LocksShown(), (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(LVLManagerTest, ChoosingALevelStoresItAndLoadsTheMenuScene) {
  Boot();
  levels->LevelSelected(4);
  EXPECT_EQ(engine->prefs.GetInt("levelindex", -1), 4);
  EXPECT_TRUE(levels->loadingImg->activeSelf());
  // The picture is checked before this frame, because the scene it belongs to is gone afterwards.
  Frames(1);
  EXPECT_EQ(world().activeSceneIndex(), 1);

  Restart();
  engine->prefs.SetInt("levelindex", 2);
  Boot();
  logged.clear();
  // LoadLevel goes on with the level already stored: it clicks, and the index 2 stays as it was.
  levels->LoadLevel();
  EXPECT_TRUE(levels->loadingImg->activeSelf());
  EXPECT_EQ(logged.Texts("sound"), std::vector<std::string>{"Click"});
  Frames(1);
  EXPECT_EQ(world().activeSceneIndex(), 1);
  EXPECT_EQ(engine->prefs.GetInt("levelindex", -1), 2);
}

TEST_F(LVLManagerTest, ButtonsClickOnceAndActOnTheirName) {
  struct Case {
    const char* name;
    bool settingsShown;
    bool levelMenuShown;
    bool carSelectionShown;
    std::vector<std::string> urls;
  };
  // Names are compared with their case: "Back" swaps the level menu for the car selection, while
  // "back" only clicks, as "next" and "previous" do.
  for (const Case& c : std::vector<Case>{
           {"next", false, true, false, {}},
           {"previous", false, true, false, {}},
           {"Settings", true, true, false, {}},
           {"More", false, true, false, {"https://store.contrail.invalid/publisher/games"}},
           {"Back", false, false, true, {}},
           {"back", false, true, false, {}},
       }) {
    SCOPED_TRACE(c.name);
    StartOver();
    Boot();
    logged.clear();
    levels->OnButtonClick(c.name);
    EXPECT_EQ(levels->SettingsBg->activeSelf(), c.settingsShown);
    EXPECT_EQ(levels->levelSelectioMenu->activeSelf(), c.levelMenuShown);
    EXPECT_EQ(levels->CarSelectionMenu->activeSelf(), c.carSelectionShown);
    EXPECT_EQ(logged.Texts("url"), c.urls);
    EXPECT_EQ(logged.Texts("sound"), std::vector<std::string>{"Click"});
  }
}

}  // namespace
}  // namespace contrail::testing
