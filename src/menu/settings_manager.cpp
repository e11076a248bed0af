#include "menu/settings_manager.h"

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "platform/engine.h"

namespace contrail {

void SettingsManager::OnFirstFrame() {
  instance.Claim(*this);
  PreferenceStore& prefs = engine().prefs;
  if (!prefs.HasKey(pref_keys::kIsSoundOn)) prefs.SetInt(pref_keys::kIsSoundOn, 1);
  if (prefs.GetInt(pref_keys::kIsSoundOn, 0) == 1) {
    TurnSoundOn();
  } else {
    TurnSoundOff();
  }
  ChangeController(prefs.GetInt(pref_keys::kSteeringControl, pref_keys::kSteeringControlDefault));
}

void SettingsManager::TurnSoundOn() {
  engine().audio.SetPaused(false);
  SoundOff->SetActive(true);
  SoundOn->SetActive(false);
  engine().prefs.SetInt(pref_keys::kIsSoundOn, 1);
  play_sound::Click();
}

void SettingsManager::TurnSoundOff() {
  engine().audio.SetPaused(true);
  SoundOff->SetActive(false);
  SoundOn->SetActive(true);
  engine().prefs.SetInt(pref_keys::kIsSoundOn, 0);
  play_sound::Click();
}

// The schemes are not told apart yet; the button only answers with its click.
void SettingsManager::ChangeController(int /*index*/) { play_sound::Click(); }

void SettingsManager::OnBack() {
  SettingsMenu->SetActive(false);
  play_sound::Click();
}

}  // namespace contrail
