#pragma once
// Clicks and music of menus and levels go through the scene's sound manager; a scene
// without one logs it and stays silent rather than failing the button. The
// sounds of flight and fighting are only heard where a scene has a manager,
// and skipped without a word where it has none (a workshop scene of a test).
#include <memory>

#include "data/sound_manager.h"

namespace contrail::play_sound {

// The sound manager's button click on its effects source.
void Click();
// One of the sound manager's clips as music, e.g. &SoundManager::bgSound.
void Music(std::shared_ptr<const AudioClip> SoundManager::*clip);
// One of the sound manager's effects, e.g. &EffectSounds::ringChime, on its effects
// source; `at` a world point it is heard from.
void Effect(std::shared_ptr<const AudioClip> EffectSounds::*clip);
void EffectAt(std::shared_ptr<const AudioClip> EffectSounds::*clip, glm::vec3 at);

}  // namespace contrail::play_sound
