#include "frontend/ui_layout.h"

#include <gtest/gtest.h>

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
