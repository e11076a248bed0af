/*
 * Checks the widgets' own rules without input or layout: how an event calls its listeners, when a
 * button can be pressed or held, how far an image is filled and when a toggle reports. Each test
 * calls the widget directly and counts or lists what its listeners saw. Listeners run inside the
 * call that causes them, so results are read straight after it.
 */
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace contrail {
namespace {

TEST(EventTest, ListenersAddedDuringACallWaitForTheNextOne) {
  Event event;
  std::vector<std::string> calls;
  // This listener adds to the list that is calling it. Growing a list can move its elements, so
  // the call must not depend on where they were when it began.
  event.AddListener([&] {
    calls.push_back("first");
    // Enough to make the list grow while it is being called.
    for (int i = 0; i < 16; ++i) event.AddListener([&] { calls.push_back("added"); });
  });
  event.AddListener([&] { calls.push_back("second"); });

  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // The two first listeners and the 16 added ones are all kept, though the added ones have not run
  // yet.
  EXPECT_EQ(event.size(), 18u);

  calls.clear();
  event.Clear();
  event.AddListener([&] { calls.push_back("later"); });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST(EventTest, AListenerThatClearsLetsTheRestOfTheCallFinish) {
  Event event;
  std::vector<std::string> calls;
  event.AddListener([&] {
    calls.push_back("first");
    // The list is emptied while the call is under way. The second listener still runs this time,
    // and the event has none left afterwards.
    event.Clear();
  });
  event.AddListener([&] { calls.push_back("second"); });

  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(event.size(), 0u);
}

// Four conditions and the expected answer. The first case has them all met and each other case
// fails exactly one, so a failing case points at the condition that is not respected.
struct PressCase {
  const char* what;
  bool interactable;
  bool objectActive;
  bool parentActive;
  bool componentEnabled;
  bool pressable;
};

class ButtonPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(ButtonPressTest, OnlyAPressableButtonClicks) {
  const PressCase& c = GetParam();
  World world;
  SceneObject& panel = world.CreateObject("Panel");
  SceneObject& object = world.CreateObject("PlayButton", &panel);
  auto& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.interactable = c.interactable;
  button.SetEnabled(c.componentEnabled);
  object.SetActive(c.objectActive);
  panel.SetActive(c.parentActive);
  world.Frame(1.0 / 60);

  EXPECT_EQ(button.IsPressable(), c.pressable);
  // Press returns whether it went through, and that must agree with both IsPressable and the
  // number of clicks.
  EXPECT_EQ(button.Press(), c.pressable);
  EXPECT_EQ(clicks, c.pressable ? 1 : 0);
}

// The case's text becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Widgets, ButtonPressTest,
    ::testing::Values(PressCase{"Pressable", true, true, true, true, true},
                      PressCase{"NotInteractable", false, true, true, true, false},
                      PressCase{"InactiveObject", true, false, true, true, false},
                      PressCase{"InactiveParent", true, true, false, true, false},
                      PressCase{"DisabledComponent", true, true, true, false, false}),
    [](const ::testing::TestParamInfo<PressCase>& test) { return std::string(test.param.what); });

class ButtonHoldTest : public ::testing::Test {
 protected:
  ButtonHoldTest() {
    button.onPointerDown.AddListener([this] { events.push_back("down"); });
    button.onPointerUp.AddListener([this] { events.push_back("up"); });
  }

  World world;
  // The button is built from this object and the object from the world, so these members must keep
  // their order.
  SceneObject& object = world.CreateObject("BoostButton");
  Button& button = object.AddComponent<Button>();
  std::vector<std::string> events;
};

TEST_F(ButtonHoldTest, HoldsBetweenPointerDownAndUpOnce) {
  button.PointerDown();
  button.PointerDown();
  EXPECT_TRUE(button.IsHeld());
  button.PointerUp();
  button.PointerUp();
  EXPECT_FALSE(button.IsHeld());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonHoldTest, IgnoresPointerDownWhenNotInteractable) {
  button.interactable = false;
  button.PointerDown();
  EXPECT_FALSE(button.IsHeld());
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonHoldTest, LetsGoWhenHiddenWhileHeld) {
  button.PointerDown();
  // Hiding the object sends the up event at once. A listener that started something on the down
  // would otherwise never be told to stop.
  object.SetActive(false);
  EXPECT_FALSE(button.IsHeld());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST(ImageTest, KeepsTheFillAsSetButDrawsItWithinRange) {
  World world;
  auto& image = world.CreateObject("BoostBar").AddComponent<Image>();
  image.fillAmount = 1.7f;
  EXPECT_EQ(image.fillAmount, 1.7f);
  EXPECT_EQ(image.DrawnFill(), 1.0f);

  struct Case {
    float set;
    float drawn;
  };
  // Values below zero and not-a-number both draw as empty. Not-a-number needs care of its own,
  // since comparing it with a limit is false either way and a plain clamp lets it through.
  const Case cases[] = {
      {0.25f, 0.25f}, {0, 0}, {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    image.fillAmount = c.set;
    EXPECT_EQ(image.DrawnFill(), c.drawn) << "fill set to " << c.set;
  }
}

TEST(ToggleTest, TellsListenersOnlyOfChanges) {
  World world;
  auto& toggle = world.CreateObject("SoundToggle").AddComponent<Toggle>();
  std::vector<bool> seen;
  // Unlike a button's event, this is a plain list of functions that receive the new value.
  toggle.onValueChanged.push_back([&](bool on) { seen.push_back(on); });

  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  // Writing the field directly tells nobody, so the SetIsOn(false) after it finds no change. Of
  // the five SetIsOn calls two change the value, both to true.
  toggle.isOn = false;  // content setting the starting state
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace contrail
