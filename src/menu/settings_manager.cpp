/*
 * Brings the panel in line with the stored settings and saves the player's changes. The first
 * frame sends the stored sound flag through TurnSoundOn or TurnSoundOff, so the audio pause, the
 * two pictures and the stored value change together. The control scheme is only displayed at
 * start, through ShowTick; ChangeController is what stores it.
 */
#include "menu/settings_manager.h"

#include <array>

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "platform/engine.h"

namespace contrail {

void SettingsManager::OnFirstFrame() {
  instance.Claim(*this);
  PreferenceStore& prefs = engine().prefs;
  // Without this, a first run would fall back to 0 in the read below and start silent.
  if (!prefs.HasKey(pref_keys::kIsSoundOn)) prefs.SetInt(pref_keys::kIsSoundOn, 1);
  if (prefs.GetInt(pref_keys::kIsSoundOn, 0) == 1) {
    TurnSoundOn();
  } else {
    TurnSoundOff();
  }
  // The stored scheme's tick, with the click the scheme row has always given
  // as it comes up; nothing is stored until the player chooses.
  ShowTick(prefs.GetInt(pref_keys::kSteeringControl, pref_keys::kSteeringControlDefault));
  play_sound::Click();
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

// An index outside 0 to 2 matches no tick and hides all three; ChangeController replaces such a
// value before calling.
void SettingsManager::ShowTick(int index) {
  const std::array<Ref<SceneObject>*, 3> ticks = {&tick1, &tick2, &tick3};
  for (int i = 0; i < 3; ++i)
    if (SceneObject* tick = ticks[static_cast<std::size_t>(i)]->TryGet()) tick->SetActive(i == index);
}

void SettingsManager::ChangeController(int index) {
  if (index < 0 || index > 2) index = pref_keys::kSteeringControlDefault;
  engine().prefs.SetInt(pref_keys::kSteeringControl, index);
  ShowTick(index);
  play_sound::Click();
}

void SettingsManager::OnBack() {
  SettingsMenu->SetActive(false);
  play_sound::Click();
}

}  // namespace contrail
