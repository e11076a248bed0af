#pragma once
// Clicks and music of menus and levels go through the scene's sound manager; a scene
// without one logs it and stays silent rather than failing the button.
#include <memory>

#include "data/sound_manager.h"

namespace contrail::play_sound {

// The sound manager's button click on its effects source.
void Click();
// One of the sound manager's clips as music, e.g. &SoundManager::bgSound.
void Music(std::shared_ptr<const AudioClip> SoundManager::*clip);

}  // namespace contrail::play_sound
