/*
 * Steps through the skins of the selected plane and paints each one onto the material held by the
 * model's MatHandler. OnEnable takes over the plane carousel's model handles, so both carousels
 * show and hide the same scene objects. currentCharactr and currentSkin together name the texture
 * that TurnSkinPanel loads. Browsing already repaints the material; the skin number reaches the
 * screen switcher in OnSelect.
 */
#include "menu/skin_selection.h"

#include <memory>

#include "data/game_manager_t20.h"
#include "menu/character_selection_t20.h"
#include "menu/main_ui_handler.h"
#include "menu/mat_handler.h"
#include "menu/menu_lookup.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {
namespace {

constexpr char kWho[] = "skin carousel";

}  // namespace

// Plane 2 with skin 0 gives "Shop/CharacterTextures/2/0"; both numbers count from zero.
std::string SkinSelection::TexturePath(int plane, int skin) {
  return kTextureFolder + std::to_string(plane) + "/" + std::to_string(skin);
}

// Zero stands for a missing manager as well, and makes both step buttons return early.
int SkinSelection::SkinCount() const {
  GameManagerT20* manager = SelectionManager(kWho);
  return manager ? manager->GetAllSkinsCount() : 0;
}

void SkinSelection::OnEnable() {
  currentSkin = 0;
  // The plane carousel must have its models by now; an empty list ends in the error below.
  obj = characterSelectionT20->characters;
  ResetAllPlayers();
  GameManagerT20* manager = SelectionManager(kWho);
  currentCharactr = manager ? manager->selectedCharacter : 0;
  if (currentCharactr < 0 || currentCharactr >= static_cast<int>(obj.size())) {
    log::Error(std::string(kWho) + ": no model for plane " + std::to_string(currentCharactr));
    return;
  }
  obj[static_cast<std::size_t>(currentCharactr)]->SetActive(true);
  TurnSkinPanel();
}

void SkinSelection::OnDisable() { ResetAllPlayers(); }

void SkinSelection::TurnSkinPanel() {
  // Checked again because OnEnable can stop on a bad plane number while the step buttons still
  // call this.
  if (currentCharactr < 0 || currentCharactr >= static_cast<int>(obj.size())) return;
  SceneObject& plane = *obj[static_cast<std::size_t>(currentCharactr)];
  const MatHandler* handler = plane.GetComponent<MatHandler>();
  if (!handler || !handler->MyMaterials) {
    log::Error(std::string(kWho) + ": " + plane.name() + " has no material to repaint");
    return;
  }
  Material& material = *handler->MyMaterials;
  const std::string path = TexturePath(currentCharactr, currentSkin);
  const std::shared_ptr<const Texture> paint = engine().resources.Load<Texture>(path);
  material.SetMainTexture(paint);
  // An emissive material would otherwise keep the old skin's emission map under the new paint.
  if (material.IsKeywordEnabled("_EMISSION")) material.SetTexture("_EmissionMap", paint);
  if (RawImage* shown = swatch.TryGet()) shown->texture = paint;
  // Skins beyond the name list are numbered from one: index 4 with three names reads "Scheme 5".
  if (TextLabel* name = skinName.TryGet())
    name->text = static_cast<std::size_t>(currentSkin) < skinNames.size()
                     ? skinNames[static_cast<std::size_t>(currentSkin)]
                     : "Scheme " + std::to_string(currentSkin + 1);
  UpdateUI();
}

void SkinSelection::UpdateUI() { SetButtons(true); }

void SkinSelection::SetButtons(bool shown) { selectButton->SetActive(shown); }

void SkinSelection::ResetAllPlayers() {
  for (Ref<SceneObject>& copy : obj)
    if (SceneObject* shown = copy.TryGet()) shown->SetActive(false);
}

void SkinSelection::NextButton() {
  const int count = SkinCount();
  if (count <= 0) return;
  // Wraps at the end: with four skins, 3 is followed by 0, and PreviousButton goes from 0 to 3.
  currentSkin = currentSkin < count - 1 ? currentSkin + 1 : 0;
  TurnSkinPanel();
  UpdateUI();
}

void SkinSelection::PreviousButton() {
  const int count = SkinCount();
  if (count <= 0) return;
  currentSkin = currentSkin <= 0 ? count - 1 : currentSkin - 1;
  TurnSkinPanel();
  UpdateUI();
}

void SkinSelection::OnSelect() {
  if (MainUIHandler* menu = ScreenSwitcher(kWho)) menu->bikeSelection_CharacterSelect(currentSkin);
}

}  // namespace contrail
