#pragma once
// Sound as data: sources say what plays and since when; the desktop front end
// mixes it. Audio runs on real time, so slow motion and a paused game clock
// do not stretch the music.
#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/component.h"

namespace contrail {

class AudioSystem {
 public:
  // The global pause: everything falls silent and resumes where it was;
  // what plays does not change.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // The player's two volumes (0..1): music sources and all other sounds.
  float musicVolume = 1;
  float effectsVolume = 1;

 private:
  bool paused_ = false;
};

class AudioSource : public Component {
 public:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1;
    double startedAt = 0;         // the world's real time when it began
    std::optional<glm::vec3> at;  // heard from this world point, else from the source
  };

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  // Playback speed of the clip (its pitch with it): 1 as made, 2 an octave up.
  float pitch = 1;
  bool loop = false;
  // A music source is set by the music volume and reported as "music"; any
  // other by the effects volume, reported as "sound".
  bool music = false;
  // Heard from where the source is: fainter with distance from the
  // listener (the main camera), to the side it is on.
  bool spatial = false;
  // World units within which a spatial sound, or a one-shot heard from a
  // point, is at full loudness; farther it falls with the square root of
  // the distance (gentler than in still air, so a fight far off is heard).
  float nearDistance = 40;
  // Plays when the source is first enabled, so content sets the clip first.
  bool playOnCreate = false;

  // Plays the clip from its beginning, also when it is already playing.
  void Play();
  void Stop();
  // Whether the clip plays; setting another clip ends what was playing.
  bool isPlaying() const;
  // Seconds into the clip, 0 when nothing plays.
  double time() const;

  // A sound over whatever plays; one-shots overlap each other and end by
  // themselves. Stop leaves them be.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // A one-shot heard from a world point, as a spatial source there would be.
  void PlayOneShotAt(std::shared_ptr<const AudioClip> oneShot, glm::vec3 at, float volumeScale = 1);
  std::size_t playingOneShots() const { return oneShots_.size(); }
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  void OnEnable() override;
  // An inactive source is silent: everything it played ends.
  void OnDisable() override;
  // Ends the clip and the one-shots that have run their length.
  void OnFrame() override;

 private:
  double Elapsed(double startedAt) const;
  bool CanPlay(const AudioClip& what) const;
  void StartOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale,
                    std::optional<glm::vec3> at);

  std::shared_ptr<const AudioClip> playing_;
  double startedAt_ = 0;
  std::vector<OneShot> oneShots_;
  bool enabledBefore_ = false;
};

}  // namespace contrail
