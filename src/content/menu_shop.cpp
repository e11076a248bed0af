// The plane and skin carousels of the menu scene.
#include "content/menu_scene_parts.h"
#include "content/widgets.h"
#include "menu/character_selection_t20.h"
#include "menu/main_ui_handler.h"
#include "menu/skin_selection.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/key_navigation.h"

namespace contrail::content {
namespace {

// A stat bar with its caption.
Ref<Image> StatBar(World& world, const char* name, SceneObject& panel, const char* caption) {
  Image& bar = AddImage(world, name, panel, Color{0.3f, 0.8f, 0.35f, 1});
  AddLabel(world, "Label", bar.object(), caption);
  return bar;
}

// Return chooses what is on show; Left and Right turn the carousel.
void KeysTurnTheCarousel(SceneObject& panel, Button& select, Button& previous, Button& next) {
  Panel& keys = *panel.GetComponent<Panel>();
  keys.defaultButton = select;
  keys.leftButton = previous;
  keys.rightButton = next;
}

}  // namespace

CharacterSelectionT20& BuildPlaneCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                                          SceneObject& stage) {
  SceneObject& panel = AddPanel(world, "CharacterSelection", &canvas, false);
  CharacterSelectionT20& planes = panel.AddComponent<CharacterSelectionT20>();
  planes.parentObj = stage;
  AddLabel(world, "Title", panel, "Choose your plane");
  planes.healthFillImage = StatBar(world, "healthFillImage", panel, "Health");
  planes.staminaFillImage = StatBar(world, "staminaFillImage", panel, "Stamina");
  planes.healthRecoveryFillImage =
      StatBar(world, "healthRecoveryFillImage", panel, "Health recovery");
  planes.staminaRecoveryFillImage =
      StatBar(world, "staminaRecoveryFillImage", panel, "Stamina recovery");

  Button& previous = AddButton(world, "OnPreviousClick", panel, "<",
                               Call(planes, &CharacterSelection::OnPreviousClick));
  Button& next =
      AddButton(world, "OnNextClick", panel, ">", Call(planes, &CharacterSelection::OnNextClick));
  Button& select = AddButton(world, "selectButton", panel, "Select",
                             Call(planes, &CharacterSelectionT20::OnSelect));
  planes.selectButton = select.object();
  KeysTurnTheCarousel(panel, select, previous, next);
  AddButton(world, "robotSelectionBack", panel, "Back",
            Call(ui, &MainUIHandler::robotSelectionBack));
  return planes;
}

SceneObject& BuildSkinCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                               CharacterSelectionT20& planes) {
  SceneObject& panel = AddPanel(world, "SKINSELECTION", &canvas, false);
  SkinSelection& skins = panel.AddComponent<SkinSelection>();
  skins.characterSelectionT20 = planes;
  AddLabel(world, "Title", panel, "Choose a paint scheme");
  Button& previous =
      AddButton(world, "PreviousButton", panel, "<", Call(skins, &SkinSelection::PreviousButton));
  Button& next =
      AddButton(world, "NextButton", panel, ">", Call(skins, &SkinSelection::NextButton));
  Button& select =
      AddButton(world, "selectButton", panel, "Select", Call(skins, &SkinSelection::OnSelect));
  skins.selectButton = select.object();
  KeysTurnTheCarousel(panel, select, previous, next);
  AddButton(world, "bikeSelection_Back", panel, "Back",
            Call(ui, &MainUIHandler::bikeSelection_Back));
  return panel;
}

}  // namespace contrail::content
