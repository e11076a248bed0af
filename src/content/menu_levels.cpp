// The level grid of the menu scene: a heading row with its buttons over
// three rows of level cards, filling the screen.
#include "content/level_button.h"
#include "content/menu_scene_parts.h"
#include "content/widgets.h"
#include "menu/level_ui_handler.h"
#include "menu/main_ui_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail::content {
namespace {

constexpr float kHeader = 48, kCardGap = 10, kInset = 8;

void AddHeader(World& world, SceneObject& panel, MainUIHandler& ui) {
  SceneObject& header = world.CreateObject("Header", &panel);
  WidgetRect& strip = header.AddComponent<WidgetRect>();
  strip.anchorMin = {0, 1};
  strip.anchorMax = {1, 1};
  strip.pivot = {0.5f, 1};
  strip.position = {0, -kInset};
  strip.size = {-2 * kInset, kHeader};
  TextLabel& title = AddTitle(world, header, "Choose a mission");
  title.object().GetComponent<WidgetRect>()->At({0, 0.5f}, {8, 0}, {0, kHeader});
  SceneObject& buttons = world.CreateObject("Buttons", &header);
  buttons.AddComponent<WidgetRect>().At({1, 0.5f}, {0, 0}, {0, kHeader});
  Arrange(buttons, LayoutKind::Row).fitToContent = true;
  Sized(AddButton(world, "levelSelection_OnBackClick", buttons, "Paint",
                  Call(ui, &MainUIHandler::levelSelection_OnBackClick))
            .object(),
        {160, kHeader});
  Sized(AddButton(world, "levelSelection_OnLevelSelectionBack", buttons, "Main menu",
                  Call(ui, &MainUIHandler::levelSelection_OnLevelSelectionBack))
            .object(),
        {200, kHeader});
}

}  // namespace

SceneObject& BuildLevelGrid(World& world, SceneObject& canvas, MainUIHandler& ui) {
  SceneObject& panel = AddPanel(world, "LEVEL_SELECTION", &canvas, false);
  panel.AddComponent<Backdrop>();
  panel.AddComponent<WidgetRect>().Fill(4);
  LevelUIHandler& grid = panel.AddComponent<LevelUIHandler>();
  // The cards come first, so Return starts on the first level; the heading
  // row lies over them, along the top.
  // The buttons are made from "UI/Level/LevelTemplate" on the first showing.
  SceneObject& cards = world.CreateObject("parentForAllLevels", &panel);
  WidgetRect& below = cards.AddComponent<WidgetRect>().Fill();
  below.pivot = {0.5f, 0};
  below.position = {0, kInset};
  below.size = {-2 * kInset, -(3 * kInset + kHeader)};
  Arrange(cards, LayoutKind::Grid, kCardGap).cellSize = kLevelCardSize;
  grid.parentForAllLevels = cards;
  AddHeader(world, panel, ui);
  return panel;
}

}  // namespace contrail::content
