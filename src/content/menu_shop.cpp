// The plane and skin carousels of the menu scene: a panel down the screen's
// left side, the model on the stage beside it.
#include <array>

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

constexpr float kPanelWidth = 520;
// The width left between the panel's two side margins. The stat bars, choice rows and Back buttons
// below all take it, so they line up.
constexpr float kInside = kPanelWidth - 2 * kMargin;

// Skin i of every plane: its pattern's name (the pictures in
// Shop/CharacterTextures/<plane>/<i> paint it in the plane's colours).
constexpr std::array<const char*, 3> kSkinNames = {"Factory", "Racing stripes", "Splinter camo"};

// Shared by both carousels, so the second panel comes up in the same place as the first. AddScreen
// has to leave a WidgetRect on the panel, because the next step uses it without a check. The panel
// is tied to the middle of the canvas's left edge and stands kMargin in from it.
SceneObject& AddCarouselPanel(World& world, SceneObject& canvas, const char* name) {
  SceneObject& panel = AddScreen(world, name, canvas, kPanelWidth, false);
  panel.GetComponent<WidgetRect>()->At({0, 0.5f}, {kMargin, 0}, {kPanelWidth, 0});
  return panel;
}

// A stat bar with its caption at its left end.
Ref<Image> StatBar(World& world, const char* name, SceneObject& panel, const char* caption) {
  // The bar is returned to the caller, which hands it to the carousel as a fill image; the caption
  // is its child and moves with it.
  Image& bar = AddImage(world, name, panel, Color{0.3f, 0.8f, 0.35f, 1});
  Sized(bar.object(), {kInside, 34});
  TextLabel& label = AddLabel(world, "Label", bar.object(), caption);
  label.fontSize = kSmallText;
  label.alignment = TextAlign::Left;
  WidgetRect& inside = label.object().AddComponent<WidgetRect>().Fill();
  // Set after Fill, so this is a difference from the bar's width and not a width of its own: the
  // caption ends up 20 narrower than the bar.
  inside.size.x = -20;
  return bar;
}

// "<", the select button and ">" in a row: Return chooses what is on show,
// Left and Right turn the carousel.
void AddChoiceRow(World& world, SceneObject& panel, Button& previous, Button& select,
                  Button& next) {
  // The panel must already carry a Panel component. The key bindings belong to this panel, so each
  // carousel answers the keys with its own three buttons.
  Panel& keys = *panel.GetComponent<Panel>();
  keys.defaultButton = select;
  keys.leftButton = previous;
  keys.rightButton = next;
  SceneObject& row = world.CreateObject("Choice", &panel);
  Sized(row, {kInside, kButtonSize.y});
  Arrange(row, LayoutKind::Row);
  // The buttons were first created directly under the panel and move into the row here. The loop
  // order is the order on screen, from left to right.
  for (Button* b : {&previous, &select, &next}) b->object().SetParent(&row);
  Sized(previous.object(), {88, kButtonSize.y});
  // The select button takes what the two 88 wide arrows and two gaps of kGap leave, so the three
  // widths and the gaps add up to kInside.
  Sized(select.object(), {kInside - 2 * 88 - 2 * kGap, kButtonSize.y});
  Sized(next.object(), {88, kButtonSize.y});
}

}  // namespace

// The caller needs the returned component to build the skin carousel, which is why it comes back
// instead of the panel.
CharacterSelectionT20& BuildPlaneCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                                          SceneObject& stage) {
  SceneObject& panel = AddCarouselPanel(world, canvas, "CharacterSelection");
  CharacterSelectionT20& planes = panel.AddComponent<CharacterSelectionT20>();
  planes.parentObj = stage;
  AddTitle(world, panel, "Choose your plane");
  planes.planeName = AddText(world, "planeName", panel, "", 34, kInside);
  planes.planeName->bold = true;
  planes.planeName->color = {1.0f, 0.85f, 0.35f, 1};
  // The carousel keeps the four bars it fills. The captions are the player's wording and differ
  // from the field names: stamina reads as agility, and its recovery as engine response.
  planes.healthFillImage = StatBar(world, "healthFillImage", panel, "Health");
  planes.staminaFillImage = StatBar(world, "staminaFillImage", panel, "Agility");
  planes.healthRecoveryFillImage = StatBar(world, "healthRecoveryFillImage", panel, "Repair");
  planes.staminaRecoveryFillImage =
      StatBar(world, "staminaRecoveryFillImage", panel, "Engine response");

  Button& previous = AddButton(world, "OnPreviousClick", panel, "<",
                               Call(planes, &CharacterSelection::OnPreviousClick));
  Button& select = AddButton(world, "selectButton", panel, "Select",
                             Call(planes, &CharacterSelectionT20::OnSelect));
  Button& next =
      AddButton(world, "OnNextClick", panel, ">", Call(planes, &CharacterSelection::OnNextClick));
  // Called after the title and bars and before Back is added, so the row falls between them in the
  // panel's child order.
  AddChoiceRow(world, panel, previous, select, next);
  // The carousel holds the button's object, not the Button component.
  planes.selectButton = select.object();
  Sized(AddButton(world, "robotSelectionBack", panel, "Back",
                  Call(ui, &MainUIHandler::robotSelectionBack))
            .object(),
        {kInside, kButtonSize.y});
  return planes;
}

SceneObject& BuildSkinCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                               CharacterSelectionT20& planes) {
  SceneObject& panel = AddCarouselPanel(world, canvas, "SKINSELECTION");
  SkinSelection& skins = panel.AddComponent<SkinSelection>();
  // The skin carousel works on the plane carousel's models, so BuildPlaneCarousel must run first
  // and its component must live as long as this one.
  skins.characterSelectionT20 = planes;
  // The names are copied in order, so entry i stays the name of skin i.
  skins.skinNames.assign(kSkinNames.begin(), kSkinNames.end());
  AddTitle(world, panel, "Choose a paint scheme");

  SceneObject& shown = world.CreateObject("Scheme", &panel);
  Sized(shown, {kInside, 72});
  Arrange(shown, LayoutKind::Row, 16).alignment = {0, 0.5f};
  RawImage& swatch = world.CreateObject("swatch", &shown).AddComponent<RawImage>();
  Sized(swatch.object(), {72, 72});
  skins.swatch = swatch;
  // The name gets what the 72 wide swatch and the gap of 16 leave of the row.
  skins.skinName = AddText(world, "skinName", shown, "", 30, kInside - 72 - 16);
  skins.skinName->bold = true;
  skins.skinName->alignment = TextAlign::Left;

  Button& previous =
      AddButton(world, "PreviousButton", panel, "<", Call(skins, &SkinSelection::PreviousButton));
  Button& select =
      AddButton(world, "selectButton", panel, "Select", Call(skins, &SkinSelection::OnSelect));
  Button& next = AddButton(world, "NextButton", panel, ">", Call(skins, &SkinSelection::NextButton));
  AddChoiceRow(world, panel, previous, select, next);
  skins.selectButton = select.object();
  // Back goes to the menu's handler, while the three buttons above act on the carousel itself.
  Sized(AddButton(world, "bikeSelection_Back", panel, "Back",
                  Call(ui, &MainUIHandler::bikeSelection_Back))
            .object(),
        {kInside, kButtonSize.y});
  return panel;
}

}  // namespace contrail::content
