/*
 * Drives on-screen panels, buttons and a joystick from keys, pad and named controls, and checks
 * which widget answers. The fixture attaches an Input to a World, then a test sets a key, control
 * or stick and runs a frame, in which the world reads the input and the widgets call their
 * listeners. Listeners append short texts to one shared list, so a test compares both what
 * happened and in what order. Input must change before the frame runs, because the edge of a press
 * is gone once the frame ends.
 */
#include "platform/ui/key_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/input.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

class KeyNavigationTest : public ::testing::Test {
 protected:
  KeyNavigationTest() { world.services.Attach(input); }
  ~KeyNavigationTest() override { world.services.Detach(input); }

  // The caption is also the child object's name, which is how tests reach a button again through
  // Find. Panels stack in the order they are added, the later one in front.
  SceneObject& AddPanel(const std::string& name, std::vector<std::string> buttons) {
    SceneObject& panel = world.CreateObject(name);
    panel.AddComponent<Panel>();
    for (const std::string& caption : buttons) {
      Button& button = world.CreateObject(caption, &panel).AddComponent<Button>();
      // The caption is captured by value because the list of names dies when this method returns,
      // while the listener lives on with the button.
      button.onPointerDown.AddListener([this, caption] { events.push_back(caption + " down"); });
      button.onClick.AddListener([this, caption] { events.push_back(caption + " click"); });
    }
    return panel;
  }
  // One frame in which `key` goes down or up; its edge is cleared after.
  void Key(const char* key, bool down) {
    input.SetKey(key, down);
    Frame();
  }
  void Press(const char* key) {
    Key(key, true);
    Key(key, false);
  }
  void Frame() {
    // The world has to run before EndFrame: the other way round, the edge of the key would be
    // cleared before the widgets could see it.
    world.Frame(1.0 / 60);
    input.EndFrame();
  }

  // Declared before the world and so destroyed after it; the destructor has detached it by then.
  Input input;
  World world;
  std::vector<std::string> events;
};

TEST_F(KeyNavigationTest, ReturnTouchesTheFocusedButtonOfTheFrontPanelAndTheFocusMoves) {
  AddPanel("Main", {"Play", "Settings"});
  SceneObject& quit = AddPanel("Quit", {"No", "Yes"});
  Frame();

  Key("Return", true);
  EXPECT_EQ(events, (std::vector<std::string>{"No down"})) << "the panel shown last, its first";
  Key("Return", false);
  EXPECT_EQ(events.back(), "No click") << "the click comes with the key's release";

  events.clear();
  // The focus starts on No. Tab moves it to Yes, Pad Down goes past the last button back to No,
  // and Up goes past the first to Yes. Three different keys press the focused button, each giving
  // a down and a click.
  Press("Tab");
  Press("Return");
  Press("Pad Down");  // wraps round to the first
  Press("Pad A");
  Press("Up");
  Press("Keypad Enter");
  EXPECT_EQ(events, (std::vector<std::string>{"Yes down", "Yes click", "No down", "No click",
                                              "Yes down", "Yes click"}));

  events.clear();
  quit.SetActive(false);
  Press("Return");
  EXPECT_EQ(events, (std::vector<std::string>{"Play down", "Play click"}))
      << "the panel behind is in front again";
  // The focus was on Yes when the panel was hidden, so a click on No shows that the old focus is
  // not kept.
  quit.SetActive(true);
  Press("Return");
  EXPECT_EQ(events.back(), "No click") << "shown again, the focus starts on its default";
}

TEST_F(KeyNavigationTest, PanelsWithoutAPressableButtonAndTheirDefaultsAreJudgedAsShown) {
  SceneObject& menu = AddPanel("Menu", {"Start", "Leave"});
  // Leave is the second button, so a press that lands on it can only come from the default and not
  // from the order of the children.
  menu.GetComponent<Panel>()->defaultButton =
      menu.Find("Leave")->GetComponent<Button>();
  // Two panels are shown above the menu, one without buttons and one whose single button is
  // locked. Neither counts as the front panel, so the keys reach the menu behind them.
  SceneObject& loading = AddPanel("Loading", {});
  SceneObject& locked = AddPanel("Locked", {"Level2"});
  locked.Find("Level2")->GetComponent<Button>()->interactable = false;
  Frame();
  Press("Return");
  EXPECT_EQ(events, (std::vector<std::string>{"Leave down", "Leave click"}));
  EXPECT_EQ(FrontPanel(world), menu.GetComponent<Panel>());
  loading.SetActive(false);
  EXPECT_EQ(FrontPanel(world), menu.GetComponent<Panel>());
}

TEST_F(KeyNavigationTest, AShortcutPressesItsShownControlAndNeverAHiddenOrLockedOne) {
  SceneObject& object = world.CreateObject("Engine");
  Button& button = object.AddComponent<Button>();
  object.AddComponent<ControlShortcut>().control = "Ignition";
  button.onPointerDown.AddListener([this] { events.push_back("down"); });
  button.onPointerUp.AddListener([this] { events.push_back("up"); });
  button.onClick.AddListener([this] { events.push_back("click"); });

  input.SetButton("Ignition", true);
  Frame();
  // The control stays down over two frames, yet the list below holds one down. The up comes before
  // the click when it is let go.
  Frame();  // held on
  EXPECT_TRUE(button.IsHeld());
  input.SetButton("Ignition", false);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

  events.clear();
  button.interactable = false;
  input.SetButton("Ignition", true);
  Frame();
  input.SetButton("Ignition", false);
  // The button is unlocked again before its object is hidden, so for the second press being hidden
  // is the one thing left to stop it.
  button.interactable = true;
  object.SetActive(false);
  input.SetButton("Ignition", true);
  Frame();
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyNavigationTest, TheKeysStickMovesTheShownKnobAndLetsGoAtTheCentre) {
  Joystick& stick = world.CreateObject("Joystick").AddComponent<Joystick>();
  stick.onPointerDown.AddListener([this] { events.push_back("press"); });
  stick.onMove.AddListener([this] { events.push_back("move"); });
  stick.onPointerUp.AddListener([this] { events.push_back("release"); });

  input.SetStick(0, 1, Input::StickSource::Keys);
  Frame();
  EXPECT_EQ(stick.axes(), glm::vec2(0, 1));
  EXPECT_EQ(input.stick(), glm::vec2(0, 1)) << "the plane flies by the keys";
  EXPECT_TRUE(input.stickFromKeys());
  // The first push gave a press and a move, this one gives a further move, and the return to the
  // centre gives a release without a move of its own.
  input.SetStick(1, 1, Input::StickSource::Keys);
  Frame();
  input.SetStick(0, 0, Input::StickSource::Keys);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"press", "move", "move", "release"}));
  EXPECT_EQ(stick.axes(), glm::vec2(0, 0));

  // A drag takes the knob over; its let-go leaves the keys' stick alone.
  input.SetStick(-1, 0, Input::StickSource::Keys);
  Frame();
  stick.Move({0.2f, 0.2f});
  EXPECT_EQ(input.stick(), glm::vec2(0.2f, 0.2f));
  // The keys still hold (-1, 0), so the input falls back to that value on release and not to the
  // centre.
  stick.PointerUp();
  EXPECT_EQ(input.stick(), glm::vec2(-1, 0));
}

}  // namespace
}  // namespace contrail
