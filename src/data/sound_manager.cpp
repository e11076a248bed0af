#include "data/sound_manager.h"

#include <utility>

#include "data/pref_keys.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {

void SoundManager::OnCreate() {
  if (!instance.Claim(*this)) world().Destroy(object());
}

void SoundManager::OnFirstFrame() {
  engine().audio.SetPaused(engine().prefs.GetInt(pref_keys::kIsSoundOn, 0) != 1);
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

}  // namespace contrail
