/*
 * Forwards each request to the current SoundManager, looked up anew on every call. Clips are named
 * by pointer to member, so the caller needs no manager and the clip is read only once one is
 * found.
 */
#include "data/play_sound.h"

#include "platform/core/log.h"

namespace contrail::play_sound {
namespace {

// May return null after logging, so callers test the result.
SoundManager* Manager() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) log::Error("no sound manager in this scene");
  return sound;
}

}  // namespace

void Click() {
  if (SoundManager* sound = Manager()) sound->PlaybuttonSound(sound->buttonClick);
}

void Music(std::shared_ptr<const AudioClip> SoundManager::*clip) {
  if (SoundManager* sound = Manager()) sound->PlayBGSound(sound->*clip);
}

void Effect(std::shared_ptr<const AudioClip> EffectSounds::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaybuttonSound(sound->effects.*clip);
}

void EffectAt(std::shared_ptr<const AudioClip> EffectSounds::*clip, glm::vec3 at) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectAt(sound->effects.*clip, at);
}

}  // namespace contrail::play_sound
