/*
 * Builds the sound manager's object with two child sources and hands the manager its clips. The
 * clips come from shared sets, so a manager built for another scene refers to the same music and
 * effects.
 */
#include "content/sound_manager_object.h"

#include "content/effect_clips.h"
#include "content/sound_clips.h"
#include "data/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/audio.h"

namespace contrail::content {

SoundManager& BuildSoundManager(World& world) {
  SceneObject& object = world.CreateObject("SoundManager");
  SoundManager& sound = object.AddComponent<SoundManager>();
  AudioSource& music = world.CreateObject("background2D", &object).AddComponent<AudioSource>();
  music.loop = true;
  // Marks the source as music, apart from looping; the effects source below gets neither flag.
  music.music = true;
  sound.background2D = music;
  AudioSource& effects = world.CreateObject("gameplayAsource", &object).AddComponent<AudioSource>();
  // A blast is loud: heard in full within a few hundred metres.
  effects.nearDistance = 300;
  sound.gameplayAsource = effects;

  const SoundClips& clips = GameSoundClips();
  sound.bgSound = clips.menuTheme;
  sound.gameplaySound = clips.gameplayTheme;
  sound.buttonClick = clips.buttonClick;
  // The level map's tune goes into the field called Extraclip.
  sound.Extraclip = clips.levelMenuTheme;
  sound.Failed = clips.levelFailed;
  sound.Complete = clips.levelComplete;
  sound.effects = GameEffectSounds();
  return sound;
}

}  // namespace contrail::content
