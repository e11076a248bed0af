/*
 * Checks how Input turns reports of present state into edges. A change made by SetKey or SetButton
 * raises a down or up flag, and EndFrame clears the flags but leaves held state and the stick
 * alone. The helpers gather the three queries for one name into a Seen, so that a single
 * comparison covers them.
 */
#include "platform/services/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace contrail {
namespace {

// The order held, down, up is what the brace lists in the tests rely on.
struct Seen {
  bool held, wentDown, wentUp;
  friend bool operator==(const Seen&, const Seen&) = default;
};

Seen Key(const Input& input, const char* key) {
  return {input.GetKey(key), input.GetKeyDown(key), input.GetKeyUp(key)};
}

Seen Button(const Input& input, const char* button) {
  return {input.GetButton(button), input.GetButtonDown(button), input.GetButtonUp(button)};
}

TEST(Input, KeyEdgesLastOneFrameAndRepeatsAreNotNewEdges) {
  Input input;
  EXPECT_EQ(Key(input, "W"), (Seen{false, false, false})) << "a key never touched";

  input.SetKey("W", true);
  EXPECT_EQ(Key(input, "W"), (Seen{true, true, false}));
  input.EndFrame();
  EXPECT_EQ(Key(input, "W"), (Seen{true, false, false}));
  input.SetKey("W", true);  // key repeat from the front end
  EXPECT_EQ(Key(input, "W"), (Seen{true, false, false}));

  input.SetKey("W", false);
  EXPECT_EQ(Key(input, "W"), (Seen{false, false, true}));
  input.EndFrame();
  EXPECT_EQ(Key(input, "W"), (Seen{false, false, false}));
  // Releasing a key that is already up changes nothing, so it gives no up edge.
  input.SetKey("W", false);
  EXPECT_EQ(Key(input, "W"), (Seen{false, false, false}));
}

TEST(Input, PressAndReleaseBetweenFramesShowsBothEdges) {
  Input input;
  input.SetButton("ChaseBool", true);
  // The release must not wipe the down edge, or a game that looks once a frame would miss a quick
  // tap.
  input.SetButton("ChaseBool", false);
  EXPECT_EQ(Button(input, "ChaseBool"), (Seen{false, true, true}));
  input.EndFrame();
  EXPECT_EQ(Button(input, "ChaseBool"), (Seen{false, false, false}));
}

TEST(Input, KeysAndButtonsOfTheSameNameAreApart) {
  Input input;
  input.SetButton("Fire", true);
  input.SetKey("S", true);
  EXPECT_EQ(Key(input, "Fire"), (Seen{false, false, false}));
  EXPECT_EQ(Button(input, "S"), (Seen{false, false, false}));
  EXPECT_EQ(Key(input, "A"), (Seen{false, false, false}));
  input.EndFrame();
  EXPECT_EQ(Button(input, "Fire"), (Seen{true, false, false}));
}

TEST(Input, StickAxesAreClampedAndNotANumberIsCentred) {
  // Comparisons with NaN are false, so a plain clamp can pass it through; infinity is ordered and
  // clamps like any large number.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x, y, wantX, wantY;
  } cases[] = {
      {0.25f, -0.5f, 0.25f, -0.5f}, {1.5f, -3.0f, 1.0f, -1.0f}, {inf, -inf, 1.0f, -1.0f},
      {nan, 0.75f, 0.0f, 0.75f},    {-1.0f, 1.0f, -1.0f, 1.0f},
  };
  // One Input serves all the cases: x is 1 after the infinite case, so the 0 wanted for NaN means
  // centred, not left as it was.
  Input input;
  EXPECT_EQ(input.stick(), glm::vec2(0, 0));
  for (const Case& c : cases) {
    input.SetStick(c.x, c.y);
    EXPECT_EQ(input.stick(), glm::vec2(c.wantX, c.wantY)) << c.x << ", " << c.y;
    input.EndFrame();
    EXPECT_EQ(input.stick(), glm::vec2(c.wantX, c.wantY)) << "the stick stays where it was put";
  }
}

}  // namespace
}  // namespace contrail
