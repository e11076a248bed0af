/*
 * Runs the browsing shared by the concrete carousels. The first enabling loads the models and
 * makes the copies, later ones reuse them; each change of model then hides every copy, shows the
 * current one and has the subclass fill in its buttons and description.
 */
#include "menu/character_selection.h"

#include <algorithm>

#include "menu/custom_utliity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace contrail {

void CharacterSelection::OnEnable() {
  if (!characterInitilized) {
    std::optional<Models> models = LoadALLCharacters();
    // Leaves the flag false, so browsing stays off and the next enabling loads again.
    if (!models) return;
    CacheCharacter(*models);
    characterInitilized = true;
  }
  // A record without a model cannot be shown, so browsing stops short of it.
  totalNoOfCharacter = std::min(totalNoOfCharacter, static_cast<int>(characters.size()));
  if (totalNoOfCharacter <= 0) {
    ResetALLCharacters();
    log::Error(object().name() + ": nothing to show");
    return;
  }
  // The index survives hiding the panel, so it is checked against the count, which may have shrunk
  // since.
  if (currentCharacter >= totalNoOfCharacter) currentCharacter = 0;
  TurnOnCharacterAccordingly();
}

void CharacterSelection::CacheCharacter(const Models& models) {
  characters.assign(models.size(), nullptr);
  for (std::size_t i = 0; i < models.size(); ++i) {
    SceneObject& copy = world().Instantiate(*models[i], parentObj.TryGet());
    copy.SetActive(false);
    CustomUtliity::SetLocalPosition(copy, {0, 0, 0}, {0, 0, 0});
    characters[i] = copy;
  }
}

void CharacterSelection::TurnOnCharacterAccordingly() {
  ResetALLCharacters();
  // Relies on the index being in range, as at() throws otherwise; OnEnable and both browsing
  // buttons see to that first.
  characters.at(static_cast<std::size_t>(currentCharacter))->SetActive(true);
  SetUIAccording();
  FillDescriptionAccording();
}

void CharacterSelection::ResetALLCharacters() {
  for (Ref<SceneObject>& copy : characters)
    if (SceneObject* shown = copy.TryGet()) shown->SetActive(false);
}

void CharacterSelection::OnNextClick() {
  if (!characterInitilized || totalNoOfCharacter <= 0) return;
  // With three models, 2 wraps to 0; OnPreviousClick does the reverse, 0 to 2.
  currentCharacter = currentCharacter < totalNoOfCharacter - 1 ? currentCharacter + 1 : 0;
  TurnOnCharacterAccordingly();
}

void CharacterSelection::OnPreviousClick() {
  if (!characterInitilized || totalNoOfCharacter <= 0) return;
  currentCharacter = currentCharacter <= 0 ? totalNoOfCharacter - 1 : currentCharacter - 1;
  TurnOnCharacterAccordingly();
}

void CharacterSelection::OnDisable() {
  if (characterInitilized) ResetALLCharacters();
}

}  // namespace contrail
