#pragma once
// The plane carousel: models from "Shop/Characters", stat bars from the save's
// plane records, and picking a plane leads on to its skins.
#include <optional>

#include "data/save_data.h"
#include "menu/character_selection.h"
#include "platform/ui/widgets.h"

namespace contrail {

class CharacterSelectionT20 : public CharacterSelection {
 public:
  static constexpr char kModelFolder[] = "Shop/Characters";

  Ref<Image> healthFillImage;
  Ref<Image> staminaFillImage;
  Ref<Image> healthRecoveryFillImage;
  Ref<Image> staminaRecoveryFillImage;
  Ref<TextLabel> planeName;  // the shown model's name; may be left unset

  // Follows the save's plane count on every showing.
  void OnEnable() override;
  void SetUIAccording() override;
  void FillDescriptionAccording() override;
  void OnSelect() override;
  std::optional<Models> LoadALLCharacters() override;

 private:
  CharacterModelT20 model;
};

}  // namespace contrail
