/*
 * Boots a splash scene whose script names Menu as the next level, then counts frames on the
 * world's scaled clock to pin down when the active scene changes.
 */
#include "data/splash_script.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class SplashScriptTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Splash", 0, [](World& w) {
      w.CreateObject("SplashScript").AddComponent<SplashScript>().levelName = "Menu";
    });
    scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuCanvas"); });
  }
};

// The first frame starts the wait; 600 frames of 1/60 s later it is over.
TEST_F(SplashScriptTest, LeavesForTheMenuAfterTenSecondsAtNormalSpeed) {
  for (float scaleBefore : {0.0f, 1.0f, 3.0f}) {
    SCOPED_TRACE(scaleBefore);
    Restart();
    // Set before the boot, because the script has to put it back to 1 itself: left at 0, the wait
    // would never end.
    world().clock.timeScale = scaleBefore;
    world().BootScene("Splash");
    Frames(599);
    EXPECT_EQ(world().activeSceneName(), "Splash");
    EXPECT_EQ(world().clock.timeScale, 1.0f);
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), "Menu");
  }
}

TEST_F(SplashScriptTest, CountsGameTimeSoAPauseHoldsTheSplash) {
  world().BootScene("Splash");
  Frames(300);
  world().clock.timeScale = 0;
  Frames(1000);
  EXPECT_EQ(world().activeSceneName(), "Splash");
  world().clock.timeScale = 1;
  // 300 and 299 make 599 counted frames, one short of the wait; the 1000 paused ones add nothing.
  Frames(299);
  EXPECT_EQ(world().activeSceneName(), "Splash");
  Frames(2);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace contrail::testing
