/*
 * Plays music on one audio source and effects on the other, and puts the player's stored sound
 * switch and volumes on the audio system. The first frame applies those settings, so the instance
 * claimed at creation is ready to be used by then.
 */
#include "data/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/pref_keys.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {

void SoundManager::OnCreate() {
  if (!instance.Claim(*this)) world().Destroy(object());
}

void SoundManager::OnFirstFrame() {
  // A first run, before the menu has stored the setting, is heard too.
  engine().audio.SetPaused(engine().prefs.GetInt(pref_keys::kIsSoundOn, 1) != 1);
  ApplyVolumePrefs(engine().prefs, engine().audio);
  // A fixed level on the source itself, apart from the player's music volume set on the audio
  // system.
  background2D->volume = kMusicVolume;
}

void SoundManager::PlayBGSound(std::shared_ptr<const AudioClip> music) {
  background2D->Stop();
  background2D->clip = std::move(music);
  background2D->Play();
}

void SoundManager::PlaybuttonSound(std::shared_ptr<const AudioClip> effect) {
  gameplayAsource->PlayOneShot(std::move(effect));
}

void SoundManager::PlayEffectAt(std::shared_ptr<const AudioClip> effect, glm::vec3 at) {
  gameplayAsource->PlayOneShotAt(std::move(effect), at);
}

float StoredVolume(const PreferenceStore& prefs, const char* key) {
  const float volume = prefs.GetFloat(key, 1.0f);
  // A stored 1.7 becomes 1 and -0.2 becomes 0. NaN is tested for first because clamp would let it
  // through.
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void ApplyVolumePrefs(const PreferenceStore& prefs, AudioSystem& audio) {
  audio.musicVolume = StoredVolume(prefs, pref_keys::kMusicVolume);
  audio.effectsVolume = StoredVolume(prefs, pref_keys::kEffectsVolume);
}

}  // namespace contrail
