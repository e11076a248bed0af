#pragma once
// The game's music and sounds, synthesized at start-up so that the game needs
// no audio files. The same clips come back on every call.
#include <memory>

#include "platform/assets/assets.h"

namespace contrail::content {

struct SoundClips {
  std::shared_ptr<const AudioClip> menuTheme;       // "MenuTheme", looped in the menus
  std::shared_ptr<const AudioClip> gameplayTheme;   // "GameplayTheme", looped in flight
  std::shared_ptr<const AudioClip> buttonClick;     // "ButtonClick"
  std::shared_ptr<const AudioClip> levelFailed;     // "LevelFailed"
  std::shared_ptr<const AudioClip> levelComplete;   // "LevelComplete"
  std::shared_ptr<const AudioClip> levelMenuTheme;  // "LevelMenuTheme", looped on the level map
};

const SoundClips& GameSoundClips();

}  // namespace contrail::content
