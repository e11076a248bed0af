#include "frontend/ui_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/pointer_controls.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/input.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

class UiLayoutTest : public ::testing::Test {
 protected:
  UiLayoutTest() {
    world.services.Attach(input);
    canvas.AddComponent<Canvas>();
  }
  ~UiLayoutTest() override { world.services.Detach(input); }

  SceneObject& Panel(const std::string& name, SceneObject& parent) {
    return world.CreateObject(name, &parent);
  }
  Button& AddButton(const std::string& name, SceneObject& parent, int* clicks) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    world.CreateObject("Label", &o).AddComponent<TextLabel>().text = name;
    return b;
  }
  const UiItem* Find(const std::vector<UiItem>& items, const std::string& name, Role role) {
    for (const UiItem& item : items)
      if (item.object && item.object->name() == name && item.role == role) return &item;
    return nullptr;
  }

  Input input;
  World world;
  SceneObject& canvas = world.CreateObject("Canvas");
};

TEST_F(UiLayoutTest, APanelIsACentredColumnUnderItsTitle) {
  SceneObject& menu = Panel("MENU", canvas);
  world.CreateObject("Title", &menu).AddComponent<TextLabel>().text = "Contrail";
  AddButton("Play", menu, nullptr);
  AddButton("Quit", menu, nullptr);
  SceneObject& hidden = Panel("HIDDEN", canvas);
  AddButton("Away", hidden, nullptr);
  hidden.SetActive(false);

  const std::vector<UiItem> items = LayOut(world, nullptr);
  const UiItem* title = Find(items, "Title", Role::Title);
  const UiItem* play = Find(items, "Play", Role::Widget);
  const UiItem* quit = Find(items, "Quit", Role::Widget);
  ASSERT_TRUE(title && play && quit);
  EXPECT_GT(title->rect.y, play->rect.y);  // top to bottom, in order
  EXPECT_GT(play->rect.y, quit->rect.y + quit->rect.height);
  EXPECT_FLOAT_EQ(play->rect.center().x, 640);
  EXPECT_FLOAT_EQ(play->rect.width, quit->rect.width);
  // The caption lies on its button; the hidden panel has nothing drawn.
  const UiItem* caption = nullptr;
  for (const UiItem& item : items)
    if (item.role == Role::Caption && item.object->parent() == play->object) caption = &item;
  ASSERT_TRUE(caption);
  EXPECT_TRUE(play->rect.Contains(caption->rect.center()));
  EXPECT_FALSE(Find(items, "Away", Role::Widget));
  // Everything of the panel lies on its backdrop, which comes first.
  ASSERT_EQ(items.front().role, Role::Backdrop);
  for (const UiItem& item : items) EXPECT_TRUE(items.front().rect.Contains(item.rect.center()));
}

TEST_F(UiLayoutTest, CopiesOfOneTemplateFormAGridInRowsOfFive) {
  SceneObject& levels = Panel("LEVELS", canvas);
  SceneObject& grid = Panel("parentForAllLevels", levels);
  for (int i = 0; i < 7; ++i) AddButton("LevelButton", grid, nullptr);
  std::vector<Rect> cells;
  for (const UiItem& item : LayOut(world, nullptr))
    if (item.object && item.object->name() == "LevelButton" && item.role == Role::Widget)
      cells.push_back(item.rect);
  ASSERT_EQ(cells.size(), 7u);
  for (int i = 1; i < 5; ++i) {
    EXPECT_FLOAT_EQ(cells[i].y, cells[0].y);  // one row, left to right
    EXPECT_GT(cells[i].x, cells[i - 1].x);
  }
  EXPECT_LT(cells[5].y, cells[0].y);  // the sixth starts the next row
  EXPECT_FLOAT_EQ(cells[5].x, cells[0].x);
}

// A level's own canvas lies inside the scene, not at its top: drawn all the
// same, its panels under the scene's screens, its HUD buttons stacked on
// with the scene's, and the on-screen controls above the stack.
TEST_F(UiLayoutTest, ALevelsOwnCanvasIsDrawnUnderTheScenesScreensAndSharesTheHud) {
  AddButton("Pause", canvas, nullptr);
  AddButton("Boost", canvas, nullptr);
  SceneObject& pause = Panel("PauseMenu", canvas);
  AddButton("Resume", pause, nullptr);
  VirtualButton& fire = world.CreateObject("Fire", &canvas).AddComponent<VirtualButton>();
  fire.button = "FireBool";
  SceneObject& levels = world.CreateObject("Levels");
  SceneObject& mission = world.CreateObject("MissionCanvas", &Panel("Level1", levels));
  mission.AddComponent<Canvas>();
  AddButton("ShowTaskDetail", mission, nullptr);
  AddButton("Engine", mission, nullptr);
  SceneObject& objective = Panel("ObjectivePanel", mission);
  world.CreateObject("TaskText", &objective).AddComponent<TextLabel>();
  AddButton("okeyObj", objective, nullptr);
  SceneObject& other = world.CreateObject("MissionCanvas", &Panel("Level2", levels));
  other.AddComponent<Canvas>();
  AddButton("Elsewhere", other, nullptr);
  other.parent()->SetActive(false);

  const WorldView view;
  const std::vector<UiItem> items = LayOut(world, &view);
  const auto at = [&](const std::string& name, Role role) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].object && items[i].object->name() == name && items[i].role == role) return i;
    ADD_FAILURE() << "no " << name;
    return items.size();
  };
  const std::size_t objectivePanel = at("ObjectivePanel", Role::Backdrop);
  const std::size_t pausePanel = at("PauseMenu", Role::Backdrop);
  ASSERT_LT(pausePanel, items.size());
  EXPECT_LT(objectivePanel, pausePanel);  // the pause menu over the objective
  // Where the two overlap, off the buttons, the pause menu takes the pointer.
  const Rect pauseBack = items[pausePanel].rect;
  const glm::vec2 corner{pauseBack.x + 2, pauseBack.y + 2};
  ASSERT_TRUE(items[objectivePanel].rect.Contains(corner));
  EXPECT_EQ(HitTest(items, corner)->object->name(), "PauseMenu");
  // Two panels at once: the screen behind the upper one is dimmed and takes
  // the pointer, so the HUD's buttons under it cannot be pressed.
  const UiItem* pauseButton = Find(items, "Pause", Role::Widget);
  ASSERT_TRUE(pauseButton);
  const UiItem* dim = HitTest(items, pauseButton->rect.center());
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->role, Role::Backdrop);
  EXPECT_EQ(dim->object, nullptr);
  EXPECT_FALSE(Find(items, "Elsewhere", Role::Widget));

  float stackTop = 0;
  std::vector<Rect> stacked;
  for (const char* name : {"Pause", "Boost", "ShowTaskDetail", "Engine"}) {
    const UiItem* button = Find(items, name, Role::Widget);
    ASSERT_TRUE(button) << name;
    for (const Rect& r : stacked) EXPECT_GE(std::abs(r.y - button->rect.y), button->rect.height);
    stacked.push_back(button->rect);
    stackTop = std::max(stackTop, button->rect.y + button->rect.height);
  }
  const UiItem* fireItem = Find(items, "Fire", Role::Widget);
  ASSERT_TRUE(fireItem);
  EXPECT_GT(fireItem->rect.y, stackTop);
}

// A dialog's one message has room for three lines from the start, so the
// panel keeps its size while the text is typed out; the first of several
// labels heads its column; a value's caption stands at its left.
TEST_F(UiLayoutTest, AMessageKeepsItsRoomAsItIsTypedAndTheFirstOfSeveralLabelsIsATitle) {
  SceneObject& dialog = Panel("Dialog", canvas);
  TextLabel& message = world.CreateObject("Message", &dialog).AddComponent<TextLabel>();
  AddButton("OK", dialog, nullptr);
  SceneObject& scores = Panel("Scores", canvas);
  for (const char* name : {"Score", "Kills"})
    world.CreateObject(name, &scores).AddComponent<TextLabel>().text = name;
  world.CreateObject("Caption", scores.Find("Kills")).AddComponent<TextLabel>().text = "Kills";

  message.text = "W";
  const std::vector<UiItem> typing = LayOut(world, nullptr);
  message.text = std::string(110, 'w');
  const std::vector<UiItem> typed = LayOut(world, nullptr);
  const UiItem* early = Find(typing, "Message", Role::Widget);
  const UiItem* late = Find(typed, "Message", Role::Widget);
  ASSERT_TRUE(early && late);
  EXPECT_FLOAT_EQ(early->rect.height, late->rect.height);
  EXPECT_GE(late->rect.height, 90);
  EXPECT_FLOAT_EQ(Find(typing, "Dialog", Role::Backdrop)->rect.height,
                  Find(typed, "Dialog", Role::Backdrop)->rect.height);
  EXPECT_TRUE(Find(typed, "Score", Role::Title));
  // A label's label says what its value is, at the row's left, clear of the value.
  const UiItem* kills = Find(typed, "Kills", Role::Widget);
  const UiItem* caption = Find(typed, "Caption", Role::Caption);
  ASSERT_TRUE(kills && caption);
  EXPECT_FLOAT_EQ(caption->rect.y, kills->rect.y);
  EXPECT_LT(caption->rect.x + caption->rect.width, kills->rect.center().x - 40);
}

TEST_F(UiLayoutTest, AClickNeedsThePointerToComeUpOnAPressableButton) {
  SceneObject& menu = Panel("MENU", canvas);
  int playClicks = 0, lockedClicks = 0;
  AddButton("Play", menu, &playClicks);
  Button& locked = AddButton("Locked", menu, &lockedClicks);
  locked.interactable = false;
  const std::vector<UiItem> items = LayOut(world, nullptr);
  const glm::vec2 play = Find(items, "Play", Role::Widget)->rect.center();
  const glm::vec2 lockedAt = Find(items, "Locked", Role::Widget)->rect.center();
  // The caption over the button does not take the pointer from it.
  ASSERT_EQ(HitTest(items, play)->object->name(), "Play");

  PointerControls pointer;
  pointer.Down(items, play);
  EXPECT_EQ(pointer.held()->name(), "Play");
  pointer.Up(items, play);
  pointer.Down(items, play);
  pointer.Up(items, lockedAt);  // dragged off: no click
  pointer.Down(items, lockedAt);
  pointer.Up(items, lockedAt);
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(lockedClicks, 0);
  // Off every widget but on the panel: the backdrop takes it, nothing is held.
  const Rect back = items.front().rect;
  pointer.Down(items, {back.x + 2, back.y + 2});
  EXPECT_EQ(pointer.held(), nullptr);
  EXPECT_EQ(HitTest(items, {2, 2}), nullptr);
}

TEST_F(UiLayoutTest, TheOnScreenJoystickFollowsADragAndCentresOnRelease) {
  SceneObject& hud = Panel("Controls", canvas);
  Joystick& stick = world.CreateObject("JoyStick", &hud).AddComponent<Joystick>();
  stick.center = {200, 200};
  stick.radius = 100;
  VirtualButton& fire = world.CreateObject("Fire", &hud).AddComponent<VirtualButton>();
  fire.button = "FireBool";
  const WorldView view;
  const std::vector<UiItem> items = LayOut(world, &view);
  PointerControls pointer;
  pointer.Down(items, {200, 200});
  pointer.Move(items, {250, 260});  // up and right
  EXPECT_NEAR(input.stick().x, 0.5f, 1e-4);
  EXPECT_NEAR(input.stick().y, 0.6f, 1e-4);
  pointer.Up(items, {250, 260});
  EXPECT_EQ(input.stick(), glm::vec2(0));

  const UiItem* fireItem = Find(items, "Fire", Role::Widget);
  ASSERT_TRUE(fireItem);
  pointer.Down(items, fireItem->rect.center());
  EXPECT_TRUE(input.GetButton("FireBool"));
  pointer.Cancel();  // the window lost the mouse
  EXPECT_FALSE(input.GetButton("FireBool"));
}

}  // namespace
}  // namespace contrail::frontend
