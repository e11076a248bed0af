/*
 * Checks the helpers that fit the screen to keyboard and mouse: HideTouchControls edits a list of
 * items in place, MouseFlightStick turns a pointer position into a stick position, and KeySuffix
 * gives the key text for a control. The item list is built by hand with empty rectangles, so what
 * stays depends on the objects alone. The tests share no state.
 */
#include "frontend/key_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/controls_file.h"
#include "platform/services/keyboard_controls.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

// Each item needs an object here, as it is dereferenced unchecked; a real layout can hold
// backdrops without one.
std::vector<std::string> Names(const std::vector<UiItem>& items) {
  std::vector<std::string> names;
  for (const UiItem& item : items) names.push_back(item.object->name());
  return names;
}

// In key play the touch controls go, captions and all, but for the one a
// lesson points at; buttons a key presses as well as a finger stay.
TEST(KeyPlayTest, KeyPlayLeavesOutTouchControlsButTheOneALessonPointsAt) {
  World world;
  SceneObject& canvas = world.CreateObject("Canvas");
  SceneObject& stick = world.CreateObject("Joystick", &canvas);
  stick.AddComponent<Joystick>();
  SceneObject& fire = world.CreateObject("FireBool", &canvas);
  fire.AddComponent<VirtualButton>().button = "FireBool";
  SceneObject& fireCaption = world.CreateObject("Label", &fire);
  fireCaption.AddComponent<TextLabel>();
  SceneObject& chase = world.CreateObject("ChaseBool", &canvas);
  chase.AddComponent<VirtualButton>().button = "ChaseBool";
  SceneObject& hand = world.CreateObject("ChaseButPointer", &chase);
  hand.AddComponent<Image>();
  SceneObject& boost = world.CreateObject("nitrousButton", &canvas);
  boost.AddComponent<Button>();
  // Marked touchOnly, this button goes; the next one, also a plain Button but tied to a named
  // control, stays.
  boost.AddComponent<ControlShortcut>().touchOnly = true;
  SceneObject& engine = world.CreateObject("ignationButton", &canvas);
  engine.AddComponent<Button>();
  engine.AddComponent<ControlShortcut>().control = "Ignition";

  std::vector<UiItem> items;
  for (SceneObject* o : {&stick, &fire, &fireCaption, &chase, &hand, &boost, &engine})
    items.push_back({o, {}});
  HideTouchControls(items);
  EXPECT_EQ(Names(items), (std::vector<std::string>{"ChaseBool", "ChaseButPointer", "ignationButton"}));
}

TEST(KeyPlayTest, MouseFlightSteersTowardThePointerAndCaptionsNameTheirKeys) {
  struct Case {
    glm::vec2 at;
    glm::vec2 stick;
  };
  // From the middle, 320 across or 180 up is full deflection: (480, 270) gives -160/320 = -0.5
  // and, with the sign of y turned, 0.5. Offsets as small as 10 and 5 count as centred, and (0,
  // 720) is held to -1 on each axis.
  for (const Case& c : {Case{{640, 360}, {0, 0}}, Case{{650, 365}, {0, 0}},
                        Case{{960, 360}, {1, 0}}, Case{{640, 540}, {0, -1}},
                        Case{{480, 270}, {-0.5f, 0.5f}}, Case{{0, 720}, {-1, -1}}}) {
    EXPECT_NEAR(MouseFlightStick(c.at).x, c.stick.x, 1e-5f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(MouseFlightStick(c.at).y, c.stick.y, 1e-5f) << c.at.x << "," << c.at.y;
  }
  const KeyboardControls keys(ControlSettings::Defaults());
  // The two leading spaces part the key from a caption before it; an unknown control adds nothing.
  EXPECT_EQ(KeySuffix(keys, "FireBool"), "  Space");
  EXPECT_EQ(KeySuffix(keys, "Ignition"), "  I");
  EXPECT_EQ(KeySuffix(keys, "Boost"), "  Shift") << "either side's";
  EXPECT_EQ(KeySuffix(keys, "ThrottleUp"), "  R") << "the shortest of its keys";
  EXPECT_EQ(KeySuffix(keys, "NoSuchControl"), "");
}

}  // namespace
}  // namespace contrail::frontend
