#pragma once
// The menu's screen switcher: shows one panel at a time, stores the player's
// picks in the selection manager on the way to a level, and asks for the
// interstitial of each main screen it switches to.
#include <vector>

#include "menu/main_menu_ui_model.h"
#include "menu/ui_screens.h"
#include "platform/core/component.h"
#include "platform/shared_instance.h"

namespace contrail {

class MainUIHandler : public Component {
 public:
  // After the sound manager has applied the stored sound setting, so the menu
  // start's resume is the last word.
  static constexpr int kExecutionOrder = 10;

  static inline SharedInstance<MainUIHandler> instance;

  std::vector<MainMenuUIModel> mainUIModel;
  UIScreens onStartUIScreen = UIScreens::MAIN_MENU;

  static MainUIHandler* Instance() { return instance.Get(); }

  // Menu start: time running, sound on, banner, music, the start screen.
  void OnFirstFrame() override;

  void TurnOnUI(UIScreens screen);
  void ResetAllUI();
  void ShowAd(UIScreens screens);

  void Play();
  void chapterSelection_OnChapterClick(int index);
  void chapterSelection_ChapterMenuBack();
  void robotSelection_SelectRobot(int i);
  void robotSelectionBack();
  void bikeSelection_CharacterSelect(int i);
  void bikeSelection_Back();
  void levelSelection_OnLevelSelect(int i);
  void levelSelection_OnBackClick();
  void levelSelection_OnLevelSelectionBack();
  void RateUS();
  void MoreGame();

  // Bound by older panels; kept so those bindings stay valid, and inert.
  void levelSelection_OnNext() {}
  void bikeSelection_Next() {}
  void bikeSelection_Previous() {}
  void gunSelection_SelectGun() {}
  void gunSelcetion_Back() {}
  void exitpanel_ShowHideExitPanel() {}
  void exitpanel_ExitYes() {}
  void exitpanel_OnNoClick() {}
  void PlayButtonSound() {}
};

}  // namespace contrail
