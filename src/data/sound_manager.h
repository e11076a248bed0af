#pragma once
// The game's music and interface sounds: one manager, found by everything that
// plays a sound; the first one created keeps the place.
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/audio.h"
#include "platform/shared_instance.h"

namespace contrail {

class SoundManager : public Component {
 public:
  static constexpr float kMusicVolume = 0.4f;

  static inline SharedInstance<SoundManager> instance;

  Ref<AudioSource> background2D;     // music
  Ref<AudioSource> gameplayAsource;  // effects
  std::shared_ptr<const AudioClip> bgSound;
  std::shared_ptr<const AudioClip> gameplaySound;
  std::shared_ptr<const AudioClip> buttonClick;
  std::shared_ptr<const AudioClip> Extraclip;
  std::shared_ptr<const AudioClip> Failed;
  std::shared_ptr<const AudioClip> Complete;

  // The manager that took the place; nullptr before one has.
  static SoundManager* Instance() { return instance.held(); }

  // Music from its beginning, also when that clip is already playing.
  void PlayBGSound(std::shared_ptr<const AudioClip> music);
  // An effect over whatever else plays.
  void PlaybuttonSound(std::shared_ptr<const AudioClip> effect);

  // A later manager takes its whole object away with it.
  void OnCreate() override;
  // Applies the player's sound setting.
  void OnFirstFrame() override;
};

}  // namespace contrail
