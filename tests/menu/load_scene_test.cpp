/*
 * Checks that the menu scene replaces the splash scene five seconds after LoadNextScene, counted
 * in game time. SetUp boots the splash scene, whose builder hands the loader to the tests.
 */
#include "menu/load_scene.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class LoadSceneTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Splash", 0, [this](World& w) {
      loader = w.CreateObject("Loader").AddComponent<LoadScene>();
    });
    scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuRoot"); });
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(world().BootScene("Splash"));
    Frames(1);
  }

  Ref<LoadScene> loader;
};

TEST_F(LoadSceneTest, LoadsTheMenuFiveSecondsOfGameTimeLater) {
  loader->LoadNextScene();
  Frames(295);  // 4.92 s
  EXPECT_EQ(world().activeSceneIndex(), 0);
  // 305 frames in all, 5.08 s, just past the delay.
  Frames(10);
  EXPECT_EQ(world().activeSceneIndex(), 1);
}

TEST_F(LoadSceneTest, WaitsWhileGameTimeStandsStill) {
  world().clock.timeScale = 0;
  loader->LoadNextScene();
  Frames(600);
  EXPECT_EQ(world().activeSceneIndex(), 0);
  world().clock.timeScale = 1;
  // The 600 frozen frames count for nothing; these 310 are 5.17 s of their own.
  Frames(310);
  EXPECT_EQ(world().activeSceneIndex(), 1);
}

}  // namespace
}  // namespace contrail::testing
