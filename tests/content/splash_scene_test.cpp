/*
 * Boots the splash scene that content::BuildSplash makes and follows it from its first objects,
 * through the change to the menu, to a second start. The tests find objects by name through On, so
 * renaming one in the scene breaks them. State is read at three moments that matter: straight
 * after the boot, after enough frames for the menu to load, and after a Restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/initial_save.h"
#include "content/scenes.h"
#include "data/all_prefrences.h"
#include "data/game_data_handler.h"
#include "data/game_manager_t20.h"
#include "data/pref_keys.h"
#include "data/save_json.h"
#include "data/sound_manager.h"
#include "data/splash_script.h"
#include "platform/core/scene_object.h"
#include "platform/services/audio.h"
#include "platform/ui/widgets.h"
#include "promo/cp_plugin_initializer.h"
#include "promo/update_manager.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class SplashSceneTest : public EngineTest {
 protected:
  // Only the splash is the game's own scene. Menu is a single bare object, so whatever else the
  // tests find there has come over from the splash.
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Splash", 0, content::BuildSplash);
    scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuCanvas"); });
  }
  // Gives null both when no object has the name and when the object lacks the component, so
  // callers assert on the result before reading through it.
  template <class T>
  T* On(const char* name) {
    SceneObject* object = world().FindByName(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(SplashSceneTest, HoldsTheNamedObjectsTheGameStartsWith) {
  ASSERT_TRUE(world().BootScene("Splash"));
  ASSERT_NE(On<Canvas>("SplashCanvas"), nullptr);
  ASSERT_NE(On<TextLabel>("SplashTitle"), nullptr);
  EXPECT_EQ(On<TextLabel>("SplashTitle")->text, "Contrail");
  EXPECT_NE(On<AllPrefrences>("AllPrefrences"), nullptr);
  ASSERT_NE(On<SplashScript>("SplashScript"), nullptr);
  EXPECT_EQ(On<SplashScript>("SplashScript")->levelName, "Menu");

  SoundManager* sound = On<SoundManager>("SoundManager");
  ASSERT_NE(sound, nullptr);
  // No frame has run yet, so the instance has to be set by the boot itself.
  EXPECT_EQ(SoundManager::Instance(), sound);
  // Compares addresses: the source must sit on the manager's child of that name, not on the
  // manager's own object.
  EXPECT_EQ(&sound->background2D->object(), sound->object().Find("background2D"));
  EXPECT_TRUE(sound->background2D->loop);
  EXPECT_EQ(&sound->gameplayAsource->object(), sound->object().Find("gameplayAsource"));
  EXPECT_EQ(sound->bgSound->name, "MenuTheme");
  EXPECT_EQ(sound->gameplaySound->name, "GameplayTheme");
  EXPECT_EQ(sound->buttonClick->name, "ButtonClick");
  EXPECT_EQ(sound->Extraclip->name, "LevelMenuTheme");
  EXPECT_EQ(sound->Failed->name, "LevelFailed");
  EXPECT_EQ(sound->Complete->name, "LevelComplete");

  // GameManagerT20 and GameDataHandler share one object, so both are looked up under
  // "GameManager".
  EXPECT_EQ(GameManagerT20::Instance(), On<GameManagerT20>("GameManager"));
  ASSERT_NE(On<GameDataHandler>("GameManager"), nullptr);
  EXPECT_EQ(On<GameDataHandler>("GameManager")->gameData, content::InitialSave());
  // The save is compared as text, so the boot must already have stored exactly what WriteSaveJson
  // gives for the initial save.
  EXPECT_EQ(engine->prefs.GetString(pref_keys::kGameState), WriteSaveJson(content::InitialSave()));
}

TEST_F(SplashSceneTest, AFreshStartReachesTheMenuWithTheGameManagerAndDefaults) {
  world().BootScene("Splash");
  // At 60 frames a second this is one frame past ten seconds, by which time the splash must have
  // given way to the menu.
  Frames(601);
  ASSERT_EQ(world().activeSceneName(), "Menu");

  // This manager has to outlive the splash scene, while SoundManager's instance, checked below,
  // must be null again once that scene is gone.
  GameManagerT20* manager = GameManagerT20::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->object().name(), "GameManager");
  EXPECT_EQ(manager->GetTotalLevelCount(), 9);
  EXPECT_EQ(SoundManager::Instance(), nullptr);  // the splash's own, gone with it
  EXPECT_FALSE(engine->audio.paused());  // a first run is heard, its splash too
  EXPECT_EQ(logged.Count("sound: SplashSting"), 1);
  EXPECT_EQ(engine->prefs.Keys().size(), 20u);  // the nineteen defaults and the save
  EXPECT_TRUE(logged.errors().empty());

  // The promotion download goes on in the menu, its refresh bound.
  CPPluginInitializer* promotion = CPPluginInitializer::instance.Get();
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->object().name(), "CrossPromotion");
  ASSERT_TRUE(promotion->updateManager);
  // Exactly one listener: none would leave the refresh unbound, and two would run it twice.
  EXPECT_EQ(promotion->updateManager->redownload.size(), 1u);
}

TEST_F(SplashSceneTest, WinningTheTutorialOpensCoastalPatrolForTheNextStart) {
  world().BootScene("Splash");
  Frames(1);
  GameManagerT20::Instance()->UnlockNextLevel(0);
  // The restart stands between the win and the check, so the unlocked level has to come back from
  // what was stored.
  Restart();
  world().BootScene("Splash");
  // Levels count from 0, so winning level 0 opens level 1, and level 2 must stay locked.
  EXPECT_FALSE(GameManagerT20::Instance()->GetLevel(1).locked);
  EXPECT_TRUE(GameManagerT20::Instance()->GetLevel(2).locked);
}

}  // namespace
}  // namespace contrail::testing
