#include "platform/services/keyboard_controls.h"

#include <gtest/gtest.h>

#include "platform/services/input.h"

namespace contrail {
namespace {

TEST(KeyboardControlsTest, KeysBecomeTheVirtualControlsTheGameReads) {
  struct Case {
    const char* key;
    const char* button;
  };
  const Case cases[] = {{"Space", "FireBool"}, {"C", "ChaseBool"},          {"Left Shift", "Boost"},
                        {"Q", "YawLeft"},      {"E", "YawRight"},           {"R", "ThrottleUp"},
                        {"F", "ThrottleDown"}, {"PageDown", "ThrottleDown"}};
  for (const Case& c : cases) {
    Input input;
    KeyboardControls keys;
    keys.Key(input, c.key, true);
    EXPECT_TRUE(input.GetButtonDown(c.button)) << c.key;
    EXPECT_TRUE(input.GetKeyDown(c.key)) << c.key;  // the key itself is there too
    input.EndFrame();
    keys.Key(input, c.key, false);
    EXPECT_TRUE(input.GetButtonUp(c.button)) << c.key;
  }
  EXPECT_TRUE(
      KeyboardControls().ControlFor("Escape").empty());  // a key for the menus and the pause
}

TEST(KeyboardControlsTest, ArrowsAndWasdMoveTheStickTogether) {
  Input input;
  KeyboardControls keys;
  keys.Key(input, "W", true);
  keys.Key(input, "D", true);
  EXPECT_EQ(input.stick(), glm::vec2(1, 1));
  keys.Key(input, "Up", true);  // two keys on one axis do not go past full
  EXPECT_EQ(input.stick(), glm::vec2(1, 1));
  keys.Key(input, "Left", true);  // left and right cancel
  EXPECT_EQ(input.stick(), glm::vec2(0, 1));
  keys.Key(input, "W", false);
  EXPECT_EQ(input.stick(), glm::vec2(0, 1));  // Up still holds it
  keys.ReleaseAll(input);
  EXPECT_EQ(input.stick(), glm::vec2(0, 0));
  EXPECT_FALSE(input.GetKey("D"));
}

TEST(KeyboardControlsTest, OtherKeysLeaveTheOnScreenJoysticksAxesAlone) {
  Input input;
  KeyboardControls keys;
  input.SetStick(0.3f, -0.5f);  // a drag on the on-screen joystick
  keys.Key(input, "Space", true);
  keys.Key(input, "Space", true);  // a key repeat
  EXPECT_EQ(input.stick(), glm::vec2(0.3f, -0.5f));
  keys.Key(input, "Space", false);
  EXPECT_FALSE(input.GetButton("FireBool"));
}

TEST(KeyboardControlsTest, AControlHeldByTwoKeysLetsGoWithTheLast) {
  Input input;
  KeyboardControls keys;
  keys.Key(input, "Left Shift", true);
  keys.Key(input, "Right Shift", true);
  keys.Key(input, "Left Shift", false);
  EXPECT_TRUE(input.GetButton("Boost"));
  keys.Key(input, "Right Shift", false);
  EXPECT_FALSE(input.GetButton("Boost"));
}

}  // namespace
}  // namespace contrail
