/*
 * Supplies the carousel with planes: models from the resource folder, figures from the selection
 * manager's records. The manager's record count sets how far browsing goes, and the base class
 * lowers it to the number of copies made. Picking a plane goes to the screen switcher and is also
 * saved as a preference.
 */
#include "menu/character_selection_t20.h"

#include <string>

#include "data/game_manager_t20.h"
#include "data/pref_keys.h"
#include "menu/main_ui_handler.h"
#include "menu/menu_lookup.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {
namespace {

constexpr char kWho[] = "plane carousel";

}  // namespace

void CharacterSelectionT20::OnEnable() {
  GameManagerT20* manager = SelectionManager(kWho);
  // Has to be set before the base class runs, which caps it and wraps over it. Without a manager
  // it is 0, and the base class then hides every copy and logs that there is nothing to show.
  totalNoOfCharacter = manager ? manager->GetALLCharacterT20Count() : 0;
  CharacterSelection::OnEnable();
}

void CharacterSelectionT20::SetUIAccording() {
  // The base class calls this before FillDescriptionAccording, which reads the record stored here.
  if (GameManagerT20* manager = SelectionManager(kWho))
    model = manager->GetCharacterT20(currentCharacter);
  selectButton->SetActive(true);
}

void CharacterSelectionT20::FillDescriptionAccording() {
  // The models are named after their planes.
  const bool shown = currentCharacter >= 0 &&
                     static_cast<std::size_t>(currentCharacter) < characters.size();
  if (TextLabel* name = planeName.TryGet(); name && shown)
    name->text = characters[static_cast<std::size_t>(currentCharacter)]->name();
  healthFillImage->fillAmount = model.health;
  staminaFillImage->fillAmount = model.stamina;
  healthRecoveryFillImage->fillAmount = model.healthRecovery;
  staminaRecoveryFillImage->fillAmount = model.staminaRecovery;
}

void CharacterSelectionT20::OnSelect() {
  if (MainUIHandler* menu = ScreenSwitcher(kWho))
    menu->robotSelection_SelectRobot(currentCharacter);
  // Saved even when no screen switcher was found.
  engine().prefs.SetInt(pref_keys::kSelectedTruck, currentCharacter);
}

std::optional<CharacterSelection::Models> CharacterSelectionT20::LoadALLCharacters() {
  Models models = engine().resources.LoadAll<Template>(kModelFolder);
  if (models.empty()) {
    log::Error(std::string(kModelFolder) + " holds no plane models");
    return std::nullopt;
  }
  GameManagerT20* manager = SelectionManager(kWho);
  const int records = manager ? manager->GetALLCharacterT20Count() : 0;
  // With 3 models and 5 records, planes 3 and 4 are logged here, and browsing stays within 0 to 2.
  for (int plane = static_cast<int>(models.size()); plane < records; ++plane)
    log::Error(std::string(kModelFolder) + " has no model for plane " + std::to_string(plane));
  return models;
}

}  // namespace contrail
