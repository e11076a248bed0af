#pragma once
// The skin carousel: shows the chosen plane's model (the plane carousel's
// copy) and repaints its material with one skin texture after another.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/widgets.h"

namespace contrail {

class CharacterSelectionT20;

class SkinSelection : public Component {
 public:
  static constexpr char kTextureFolder[] = "Shop/CharacterTextures/";

  Ref<CharacterSelectionT20> characterSelectionT20;
  std::vector<Ref<SceneObject>> obj;
  int currentCharactr = 0;
  int currentSkin = 0;
  Ref<SceneObject> selectButton;
  // The shown skin's name (by skin index) and its texture as a swatch; may be left unset.
  std::vector<std::string> skinNames;
  Ref<TextLabel> skinName;
  Ref<RawImage> swatch;

  // "Shop/CharacterTextures/<plane>/<skin>".
  static std::string TexturePath(int plane, int skin);

  // Starts at skin 0 of the selected plane every time the panel shows.
  void OnEnable() override;
  void OnDisable() override;

  void NextButton();
  void PreviousButton();
  void OnSelect();
  void UpdateUI();

 private:
  void TurnSkinPanel();
  void SetButtons(bool shown);
  void ResetAllPlayers();
  int SkinCount() const;
};

}  // namespace contrail
