/*
 * Lowers the stored music and effects volumes step by step and shows them as percentages. Each
 * button stores and applies the new value through Step, then rewrites the labels from the store.
 */
#include "menu/volume_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "data/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// A quarter lower, and full again after nothing.
void Step(const char* key) {
  const float now = StoredVolume(engine().prefs, key);
  // Finds the next multiple of the step below the current value: with quarters, 0.6 gives 0.5 and
  // 0.75 gives 0.5. The small 1e-3 keeps a value a hair above a multiple from rounding back up to
  // it.
  const float steps = std::ceil(now / VolumeSettings::kStep - 1 - 1e-3f);
  engine().prefs.SetFloat(key, now <= 0 ? 1.0f : std::max(0.0f, steps * VolumeSettings::kStep));
  ApplyVolumePrefs(engine().prefs, engine().audio);
}

std::string Caption(const char* what, const char* key) {
  const long percent = std::lround(StoredVolume(engine().prefs, key) * 100);
  return std::string(what) + ": " + std::to_string(percent) + "%";
}

}  // namespace

void VolumeSettings::OnFirstFrame() { Show(); }

void VolumeSettings::StepMusic() {
  Step(pref_keys::kMusicVolume);
  Show();
  play_sound::Click();
}

void VolumeSettings::StepEffects() {
  Step(pref_keys::kEffectsVolume);
  Show();
  play_sound::Click();
}

void VolumeSettings::Show() {
  // Either label may be unset and is then skipped.
  if (musicLabel) musicLabel->text = Caption("Music", pref_keys::kMusicVolume);
  if (effectsLabel) effectsLabel->text = Caption("Effects", pref_keys::kEffectsVolume);
}

}  // namespace contrail
