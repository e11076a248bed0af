/*
 * Presses Escape through the engine's input and checks that the first press shows the pause panel,
 * stops time and pauses the sound, and that a second press undoes all three.
 */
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
  // The key has to go up before it can go down again; without this release the next call would not
  // be a second press.
  Key("Escape", false);
  Key("Escape", true);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 1);
  EXPECT_FALSE(engine->audio.paused());
}

}  // namespace
}  // namespace contrail::testing
