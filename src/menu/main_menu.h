#pragma once
// The classic main menu: every button passes its own name to OnButtonClick;
// the back key offers to quit while the main buttons are up. The screen-
// switching menu borrows its settings button and quit panel.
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
  // False where a screen switcher runs the menu and this one serves only its
  // settings button and quit panel: the switcher then starts the music, and a
  // MenuBackKey decides what the back key does (calling OnBackKey over the
  // main buttons).
  bool standalone = true;

  void OnFirstFrame() override;
  // Standalone, the back key calls OnBackKey.
  void OnFrame() override;
  // Opens the quit panel while the main buttons are up.
  void OnBackKey();

  void OnButtonClick(const std::string& ButtonName);
  // Rewarded videos are offered elsewhere; kept for the button bound to it.
  void RewardedVideo() {}

 private:
  void RewardedCoins();
};

}  // namespace contrail
