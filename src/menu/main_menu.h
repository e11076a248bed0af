#pragma once
// The classic main menu: every button passes its own name to OnButtonClick;
// the back key offers to quit while the main buttons are up.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace contrail {

class MainMenu : public Component {
 public:
  static constexpr int kRewardCoins = 500;

  Ref<SceneObject> MainMenuParent;
  Ref<SceneObject> SettingsMenu;
  Ref<SceneObject> GarageScene;
  Ref<SceneObject> carSelection;
  Ref<SceneObject> ExitMenu;
  bool ExitBool = false;

  void OnFirstFrame() override;
  // The back key opens the quit panel.
  void OnFrame() override;

  void OnButtonClick(const std::string& ButtonName);
  // Rewarded videos are offered elsewhere; kept for the button bound to it.
  void RewardedVideo() {}

 private:
  void RewardedCoins();
};

}  // namespace contrail
