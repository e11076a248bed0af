/*
 * Drives the classic menu's panels from button names and the back key. ExitBool says whether the
 * main buttons are up: Play clears it, BackToMain sets it again, and OnBackKey returns at once
 * while it is false. Opening the quit panel pauses the audio, and DontQuit resumes it.
 */
#include "menu/main_menu.h"

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "data/store_page.h"
#include "menu/total_coins.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {

void MainMenu::OnFirstFrame() {
  ExitBool = true;
  GarageScene->SetActive(false);
  if (standalone) play_sound::Music(&SoundManager::bgSound);
}

// Without the standalone test, a press would be handled here as well as by MenuBackKey.
void MainMenu::OnFrame() {
  if (standalone && engine().input.GetKeyDown("Escape")) OnBackKey();
}

void MainMenu::OnBackKey() {
  if (!ExitBool) return;
  log::Info("Escape Key pressed");
  ExitMenu->SetActive(true);
  engine().audio.SetPaused(true);
}

// Names are compared exactly, case included; an unknown name changes no panel and makes just the
// click sound.
void MainMenu::OnButtonClick(const std::string& ButtonName) {
  play_sound::Click();
  if (ButtonName == "Play") {
    // Cleared so the back key cannot open the quit panel over the car selection.
    ExitBool = false;
    engine().prefs.SetInt(pref_keys::kTutorial, 1);
    carSelection->SetActive(true);
    GarageScene->SetActive(true);
    MainMenuParent->SetActive(false);
  } else if (ButtonName == "BackToMain") {
    GarageScene->SetActive(false);
    carSelection->SetActive(false);
    MainMenuParent->SetActive(true);
    ExitBool = true;
  } else if (ButtonName == "Settings") {
    SettingsMenu->SetActive(true);
  } else if (ButtonName == "RateUs") {
    OpenStorePage("rate_url");
  } else if (ButtonName == "More") {
    OpenStorePage("more_games_url");
  } else if (ButtonName == "DontQuit") {
    ExitMenu->SetActive(false);
    engine().audio.SetPaused(false);
  } else if (ButtonName == "YesQuit") {
    engine().Quit();
  }
  play_sound::Click();
}

void MainMenu::RewardedCoins() {
  if (TotalCoins* wallet = TotalCoins::Instance.TryGet()) {
    wallet->AddCoins(kRewardCoins);
  } else {
    log::Error("no coin wallet for the reward");
  }
}

}  // namespace contrail
