/*
 * Sends raw axis and button reports to GamepadControls and reads the outcome from Input as stick,
 * buttons and keys. The two stick axes arrive in separate calls and two inputs can hold one
 * control, so what a call does depends on the calls before it. ReleaseAll ends everything held at
 * once.
 */
#include "platform/services/gamepad_controls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/input.h"

namespace contrail {
namespace {

TEST(GamepadControlsTest, TheLeftStickIsTheStickPastItsDeadZoneOnItsResponseCurve) {
  struct Case {
    float x, y;  // as the controller reports: down is positive
    glm::vec2 stick;
  };
  // The dead zone here is 0.15, which leaves 0.85 of travel: (0.575 - 0.15) / 0.85 = 0.5, and the
  // curve turns that half into 0.25625.
  const Case cases[] = {
      {0.1f, -0.1f, {0, 0}},          // resting drift
      {0.0f, -1.0f, {0, 1}},          // pushed up: stick up
      {1.0f, 0.0f, {1, 0}},           // full right stays full
      {0.575f, 0.0f, {0.25625f, 0}},  // half way past the dead zone: gentler than half
      {std::nanf(""), 0.0f, {0, 0}},  // a bad reading is rest
  };
  for (const Case& c : cases) {
    Input input;
    GamepadControls pad;
    pad.Axis(input, PadAxis::LeftX, c.x);
    pad.Axis(input, PadAxis::LeftY, c.y);
    EXPECT_NEAR(input.stick().x, c.stick.x, 1e-4) << c.x << "," << c.y;
    EXPECT_NEAR(input.stick().y, c.stick.y, 1e-4) << c.x << "," << c.y;
  }
}

TEST(GamepadControlsTest, TriggerAndAFireTogetherAndALostControllerLetsGo) {
  Input input;
  GamepadControls pad;
  pad.Axis(input, PadAxis::RightTrigger, 0.9f);
  pad.Button(input, PadButton::A, true);
  pad.Button(input, PadButton::A, false);
  EXPECT_TRUE(input.GetButton("FireBool"));  // the trigger still holds it
  // 0.2 counts as let go, and A is already up, so nothing holds FireBool any longer.
  pad.Axis(input, PadAxis::RightTrigger, 0.2f);
  EXPECT_FALSE(input.GetButton("FireBool"));

  pad.Button(input, PadButton::B, true);
  EXPECT_TRUE(input.GetButtonDown("ChaseBool"));
  pad.Button(input, PadButton::Start, true);
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  // Gives ReleaseAll a trigger and a stick axis to undo besides the held B and Start.
  pad.Axis(input, PadAxis::LeftTrigger, 1.0f);
  pad.Axis(input, PadAxis::LeftX, -1.0f);
  pad.ReleaseAll(input);
  EXPECT_FALSE(input.GetButton("ChaseBool"));
  EXPECT_FALSE(input.GetButton("Brake"));
  EXPECT_FALSE(input.GetKey("Escape"));
  EXPECT_EQ(input.stick(), glm::vec2(0));
}

TEST(GamepadControlsTest, EveryButtonIsAlsoAKeyForThePanels) {
  Input input;
  GamepadControls pad;
  // One press raises a key named after the pad button and also the flight control bound to it.
  pad.Button(input, PadButton::A, true);
  pad.Button(input, PadButton::DpadDown, true);
  pad.Button(input, PadButton::Y, true);
  EXPECT_TRUE(input.GetKeyDown("Pad A"));
  EXPECT_TRUE(input.GetButtonDown("FireBool")) << "A still fires in flight";
  EXPECT_TRUE(input.GetKeyDown("Pad Down"));
  EXPECT_TRUE(input.GetButtonDown("Ignition"));
  pad.ReleaseAll(input);
  EXPECT_FALSE(input.GetKey("Pad A"));
  EXPECT_FALSE(input.GetKey("Pad Down"));
}

}  // namespace
}  // namespace contrail
