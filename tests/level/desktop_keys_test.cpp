#include "level/desktop_keys.h"

#include <gtest/gtest.h>

#include "level/level_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail::testing {
namespace {

class DesktopKeysTest : public LevelSceneTest {
 protected:
  // One frame with the key gone down or up, its edge cleared after it.
  void Key(const char* key, bool down) {
    engine->input.SetKey(key, down);
    Frame();
  }
  void Control(const char* control, bool down) {
    engine->input.SetButton(control, down);
    Frame();
  }
  void Frame() {
    Frames(1);
    engine->input.EndFrame();
  }
};

TEST_F(DesktopKeysTest, EscapePausesTheLevelAndResumesIt) {
  Boot();
  DesktopKeys& keys = controller->object().AddComponent<DesktopKeys>();
  keys.manager = controller;
  Key("Escape", true);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
  EXPECT_TRUE(engine->audio.paused());
  Key("Escape", false);
  Key("Escape", true);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 1);
  EXPECT_FALSE(engine->audio.paused());
}

TEST_F(DesktopKeysTest, TheBoostControlHoldsTheBoostButtonWhilePressable) {
  Boot();
  DesktopKeys& keys = controller->object().AddComponent<DesktopKeys>();
  Button& boost = world().CreateObject("nitrousButton").AddComponent<Button>();
  int downs = 0, ups = 0;
  boost.onPointerDown.AddListener([&] { ++downs; });
  boost.onPointerUp.AddListener([&] { ++ups; });
  keys.boost = boost;
  Control("Boost", true);
  Frame();  // held on
  EXPECT_TRUE(boost.IsHeld());
  Control("Boost", false);
  EXPECT_FALSE(boost.IsHeld());
  boost.interactable = false;  // a hidden or locked boost is not pressed from the keyboard
  Control("Boost", true);
  EXPECT_FALSE(boost.IsHeld());
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace contrail::testing
