/*
 * Checks that a virtual button and a joystick, worked by pointer calls, write their state into the
 * shared Input and tell their listeners. Pointer calls take effect at once, so no world frame is
 * run here; EndFrame is called by hand where a test needs the press edge cleared. Hiding the
 * parent object ends the holds of both controls, and they ignore the pointer until it is shown
 * again.
 */
#include "platform/ui/on_screen_controls.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/input.h"

namespace contrail {
namespace {

class OnScreenControlsTest : public ::testing::Test {
 protected:
  OnScreenControlsTest() {
    world.services.Attach(input);
    // Names the control that the button holds down in the input; the tests read it back under the
    // same name.
    fire.button = "FireBool";
    fire.onPointerDown.AddListener([this] { events.push_back("fire down"); });
    fire.onPointerUp.AddListener([this] { events.push_back("fire up"); });
    stick.onPointerDown.AddListener([this] { events.push_back("stick down"); });
    stick.onMove.AddListener([this] { events.push_back("move"); });
    stick.onPointerUp.AddListener([this] { events.push_back("release"); });
  }
  ~OnScreenControlsTest() override { world.services.Detach(input); }

  Input input;
  World world;
  // The members below are built in the order they are declared, each from the ones above it, so
  // the world must stay first. Both controls hang under this one parent, which lets a test hide
  // them together.
  SceneObject& controls = world.CreateObject("Controls");
  VirtualButton& fire = world.CreateObject("FireButton", &controls).AddComponent<VirtualButton>();
  SceneObject& stickObject = world.CreateObject("JoyStick", &controls);
  Joystick& stick = stickObject.AddComponent<Joystick>();
  std::vector<std::string> events;
};

TEST_F(OnScreenControlsTest, AVirtualButtonHoldsItsControlWhileThePointerIsDown) {
  fire.PointerDown();
  // A repeated down or up changes nothing: the four calls in this part leave one event of each
  // kind.
  fire.PointerDown();
  EXPECT_TRUE(input.GetButton("FireBool"));
  EXPECT_TRUE(input.GetButtonDown("FireBool"));
  // Ending the frame clears the edge but not the hold, which lasts until the pointer goes up.
  input.EndFrame();
  EXPECT_TRUE(input.GetButton("FireBool")) << "held across frames";
  EXPECT_FALSE(input.GetButtonDown("FireBool"));
  fire.PointerUp();
  fire.PointerUp();
  EXPECT_FALSE(input.GetButton("FireBool"));
  EXPECT_TRUE(input.GetButtonUp("FireBool"));
  EXPECT_EQ(events, (std::vector<std::string>{"fire down", "fire up"}));

  // Down and up before the game looks still reads as a press this frame.
  input.EndFrame();
  fire.PointerDown();
  fire.PointerUp();
  EXPECT_TRUE(input.GetButtonDown("FireBool"));
  EXPECT_FALSE(input.GetButton("FireBool"));
}

TEST_F(OnScreenControlsTest, TheJoystickWritesTheStickAndReportsMovesAndTheRelease) {
  stick.Move({0.5f, -0.25f});
  EXPECT_TRUE(stick.IsHeld()) << "a move presses the knob first";
  EXPECT_EQ(input.stick(), glm::vec2(0.5f, -0.25f));
  stick.Move({0.5f, -0.25f});  // no change, no event
  // 3 is cut to 1 and the not-a-number becomes 0, so the stick goes from (0.5, -0.25) to (1, 0)
  // and reports its second move. The release then centres it without reporting a third.
  stick.Move({3, std::numeric_limits<float>::quiet_NaN()});
  EXPECT_EQ(input.stick(), glm::vec2(1, 0)) << "clamped like the input, not-a-number centred";
  stick.PointerUp();
  EXPECT_EQ(input.stick(), glm::vec2(0, 0));
  EXPECT_EQ(stick.axes(), glm::vec2(0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"stick down", "move", "move", "release"}));
}

TEST_F(OnScreenControlsTest, ADraggedKnobStopsAtTheRim) {
  stick.center = {200, 100};
  stick.radius = 50;
  // The axes are the pointer's offset from the centre divided by the radius: (225 - 200) / 50 =
  // 0.5. The last case gives (2, 2), which is longer than 1 and is scaled back along its direction
  // to about (0.707, 0.707).
  struct Case {
    glm::vec2 pointer, axes;
  } cases[] = {
      {{225, 100}, {0.5f, 0}},
      {{200, 50}, {0, -1}},
      {{300, 200}, {0.70710677f, 0.70710677f}},  // past the rim, diagonally
  };
  for (const Case& c : cases) {
    stick.DragTo(c.pointer);
    EXPECT_NEAR(input.stick().x, c.axes.x, 1e-6f);
    EXPECT_NEAR(input.stick().y, c.axes.y, 1e-6f);
  }
}

TEST_F(OnScreenControlsTest, HiddenControlsLetGoAndTakeNoPointer) {
  fire.PointerDown();
  stick.Move({1, 1});
  // The parent is hidden, not the controls themselves, and they let go within this call, before a
  // frame runs. Without that the game would go on seeing a held button and a pushed stick.
  controls.SetActive(false);
  EXPECT_FALSE(input.GetButton("FireBool"));
  EXPECT_EQ(input.stick(), glm::vec2(0, 0));
  EXPECT_EQ(events,
            (std::vector<std::string>{"fire down", "stick down", "move", "fire up", "release"}));

  events.clear();
  fire.PointerDown();
  stick.Move({1, 0});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(input.stick(), glm::vec2(0, 0));

  controls.SetActive(true);
  stick.Move({1, 0});
  EXPECT_EQ(input.stick(), glm::vec2(1, 0)) << "shown again, it works again";
}

}  // namespace
}  // namespace contrail
