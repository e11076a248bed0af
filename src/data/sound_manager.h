#pragma once
// The game's music and interface sounds: one manager, found by everything that
// plays a sound; the first one created keeps the place.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/audio.h"
#include "platform/shared_instance.h"

namespace contrail {

class PreferenceStore;

// The sounds of flight and fighting, played on the effects source.
struct EffectSounds {
  std::shared_ptr<const AudioClip> engine;           // "EngineLoop", looped by each plane
  std::shared_ptr<const AudioClip> gunBurst;         // "GunBurst", a few rounds
  std::shared_ptr<const AudioClip> hitTaken;         // "HitTaken", the player is hit
  std::shared_ptr<const AudioClip> hitGiven;         // "HitGiven", the player's round lands
  std::shared_ptr<const AudioClip> explosionAir;     // "ExplosionAir"
  std::shared_ptr<const AudioClip> explosionGround;  // "ExplosionGround"
  std::shared_ptr<const AudioClip> pullUp;           // "PullUp", the low-altitude warning
  std::shared_ptr<const AudioClip> lockTone;         // "LockTone"
  std::shared_ptr<const AudioClip> ringChime;        // "RingChime"
  std::shared_ptr<const AudioClip> lowFuel;          // "LowFuel"
  std::shared_ptr<const AudioClip> typingTick;       // "TypingTick", the lesson panel's typing
  std::shared_ptr<const AudioClip> splash;           // "SplashSting", under the splash screen
};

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
  EffectSounds effects;

  // The manager that took the place; nullptr before one has.
  static SoundManager* Instance() { return instance.held(); }

  // Music from its beginning, also when that clip is already playing.
  void PlayBGSound(std::shared_ptr<const AudioClip> music);
  // An effect over whatever else plays.
  void PlaybuttonSound(std::shared_ptr<const AudioClip> effect);
  // An effect heard from a point of the world.
  void PlayEffectAt(std::shared_ptr<const AudioClip> effect, glm::vec3 at);

  // A later manager takes its whole object away with it.
  void OnCreate() override;
  // Applies the player's sound setting and volumes.
  void OnFirstFrame() override;
};

// A volume the player stored under `key` (0..1; 1 when missing or not a number).
float StoredVolume(const PreferenceStore& prefs, const char* key);
// The stored music and effects volumes, on `audio`.
void ApplyVolumePrefs(const PreferenceStore& prefs, AudioSystem& audio);

}  // namespace contrail
