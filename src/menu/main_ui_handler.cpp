/*
 * Moves the menu between screens through TurnOnUI, which hides the listed panels, shows the wanted
 * one, loads the game scene for LOADING and asks for the screen's advert. The way to a level runs
 * through Play, robotSelection_SelectRobot, bikeSelection_CharacterSelect and
 * levelSelection_OnLevelSelect, which store plane, skin and level in the selection manager. Each
 * pick is written before the switch, so what wakes with the next screen reads the new value.
 */
#include "menu/main_ui_handler.h"

#include <optional>
#include <string>

#include "data/game_manager_t20.h"
#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "data/store_page.h"
#include "menu/ads_helper.h"
#include "menu/menu_lookup.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {
namespace {

constexpr char kGamePlayScene[] = "GamePlay";

// The picks are the selection manager's; without one the menu still moves on.
GameManagerT20* Selection() { return SelectionManager("menu"); }

// The interstitial placement of each main screen; the others have none.
std::optional<int> InterstitialOf(UIScreens screen) {
  switch (screen) {
    case UIScreens::MAIN_MENU:
      return 1;
    case UIScreens::CharacterSelection:
      return 2;
    case UIScreens::SKINSELECTION:
      return 3;
    case UIScreens::LEVEL_SELECTION:
      return 4;
    // LOADING lands here too, so no interstitial is requested while the game scene is being
    // loaded.
    default:
      return std::nullopt;
  }
}

}  // namespace

void MainUIHandler::OnFirstFrame() {
  world().clock.timeScale = 1;
  engine().audio.SetPaused(false);
  engine().prefs.SetInt(pref_keys::kIsSoundOn, 1);
  engine().adverts.ShowBanner(ADSHelper::kBannerPlacement);
  play_sound::Music(&SoundManager::bgSound);
  ResetAllUI();
  // The start screen takes the same path as later ones, so starting on MAIN_MENU also asks for
  // placement 1.
  TurnOnUI(onStartUIScreen);
}

void MainUIHandler::ResetAllUI() {
  for (MainMenuUIModel& entry : mainUIModel)
    if (SceneObject* panel = entry.panel.TryGet()) panel->SetActive(false);
}

// The first entry with the wanted screen wins and later duplicates are ignored. Panels are hidden
// before the search, so a screen that is not listed leaves the menu with none of its panels shown.
void MainUIHandler::TurnOnUI(UIScreens screen) {
  ResetAllUI();
  for (MainMenuUIModel& entry : mainUIModel) {
    if (entry.screenName != screen) continue;
    if (SceneObject* panel = entry.panel.TryGet()) {
      panel->SetActive(true);
    } else {
      log::Error("menu screen " + std::to_string(static_cast<int>(screen)) + " has no panel");
    }
    // Reached even when the entry has no panel, so a missing loading picture does not keep the
    // player from the level.
    if (screen == UIScreens::LOADING) world().LoadScene(kGamePlayScene);
    ShowAd(screen);
    return;
  }
  // Nothing to show: no scene load and no advert for a screen the menu lacks.
  log::Error("menu has no screen " + std::to_string(static_cast<int>(screen)));
}

void MainUIHandler::ShowAd(UIScreens screens) {
  if (const std::optional<int> placement = InterstitialOf(screens))
    engine().adverts.ShowInterstitial(*placement);
}

void MainUIHandler::Play() {
  TurnOnUI(UIScreens::CharacterSelection);
  play_sound::Click();
}

void MainUIHandler::chapterSelection_OnChapterClick(int index) {
  if (GameManagerT20* manager = Selection()) manager->chapterNo = index;
  TurnOnUI(UIScreens::LEVEL_SELECTION);
}

void MainUIHandler::chapterSelection_ChapterMenuBack() {
  TurnOnUI(UIScreens::MAIN_MENU);
  play_sound::Click();
}

void MainUIHandler::robotSelection_SelectRobot(int i) {
  // Must come before the switch: SkinSelection reads selectedCharacter in OnEnable, as its panel
  // comes up, and would otherwise show the plane picked before.
  if (GameManagerT20* manager = Selection()) manager->selectedCharacter = i;
  TurnOnUI(UIScreens::SKINSELECTION);
  play_sound::Click();
}

void MainUIHandler::robotSelectionBack() {
  TurnOnUI(UIScreens::MAIN_MENU);
  play_sound::Click();
}

void MainUIHandler::bikeSelection_CharacterSelect(int i) {
  if (GameManagerT20* manager = Selection()) manager->selectedSkin = i;
  TurnOnUI(UIScreens::LEVEL_SELECTION);
  play_sound::Click();
}

void MainUIHandler::bikeSelection_Back() { TurnOnUI(UIScreens::CharacterSelection); }

void MainUIHandler::levelSelection_OnLevelSelect(int i) {
  if (GameManagerT20* manager = Selection()) manager->levelNo = i;
  TurnOnUI(UIScreens::LOADING);
  play_sound::Click();
}

// Goes one step back, to the skins, whereas levelSelection_OnLevelSelectionBack leaves for the
// main menu.
void MainUIHandler::levelSelection_OnBackClick() {
  TurnOnUI(UIScreens::SKINSELECTION);
  play_sound::Click();
}

void MainUIHandler::levelSelection_OnLevelSelectionBack() {
  TurnOnUI(UIScreens::MAIN_MENU);
  play_sound::Click();
}

void MainUIHandler::RateUS() {
  OpenStorePage("rate_url");
  play_sound::Click();
}

void MainUIHandler::MoreGame() {
  OpenStorePage("more_games_url");
  play_sound::Click();
}

}  // namespace contrail
