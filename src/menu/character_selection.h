#pragma once
// A carousel of 3D models on a stage: the copies are made once, on the first
// showing, and one at a time is on show. What the models are and what picking
// one means belongs to the concrete carousel.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/template.h"

namespace contrail {

class CharacterSelection : public Component {
 public:
  using Models = std::vector<std::shared_ptr<const Template>>;

  bool characterInitilized = false;
  std::vector<Ref<SceneObject>> characters;
  // What browsing wraps over; never more than there are copies.
  int totalNoOfCharacter = 3;
  int currentCharacter = 0;
  Ref<SceneObject> selectButton;
  Ref<SceneObject> parentObj;

  // Makes the copies on the first showing, then shows the current model.
  void OnEnable() override;
  // One hidden copy per model under parentObj, at the stage's origin.
  virtual void CacheCharacter(const Models& models);
  virtual void TurnOnCharacterAccordingly();
  virtual void SetUIAccording() = 0;
  virtual void FillDescriptionAccording() = 0;
  virtual void ResetALLCharacters();
  virtual void OnSelect() = 0;
  // nullopt when the models cannot be had; the next showing tries again.
  virtual std::optional<Models> LoadALLCharacters() = 0;

  void OnNextClick();
  void OnPreviousClick();

  // Hides the copies along with the panel.
  void OnDisable() override;
};

}  // namespace contrail
