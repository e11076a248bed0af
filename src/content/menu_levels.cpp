// The level grid of the menu scene.
#include "content/menu_scene_parts.h"
#include "content/widgets.h"
#include "menu/level_ui_handler.h"
#include "menu/main_ui_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail::content {

SceneObject& BuildLevelGrid(World& world, SceneObject& canvas, MainUIHandler& ui) {
  SceneObject& panel = AddPanel(world, "LEVEL_SELECTION", &canvas, false);
  LevelUIHandler& grid = panel.AddComponent<LevelUIHandler>();
  AddLabel(world, "Title", panel, "Choose a mission");
  // The buttons are made from "UI/Level/LevelTemplate" on the first showing.
  grid.parentForAllLevels = world.CreateObject("parentForAllLevels", &panel);
  AddButton(world, "levelSelection_OnBackClick", panel, "Paint",
            Call(ui, &MainUIHandler::levelSelection_OnBackClick));
  AddButton(world, "levelSelection_OnLevelSelectionBack", panel, "Main menu",
            Call(ui, &MainUIHandler::levelSelection_OnLevelSelectionBack));
  return panel;
}

}  // namespace contrail::content
