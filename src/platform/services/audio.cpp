/*
 * Tracks playback as start times on the world's real-time clock: a position is the clock minus a
 * start, and a sound is over when that reaches its clip's length. Starting a sound stores its
 * start, OnFrame drops what has run out, and disabling the source drops everything at once.
 */
#include "platform/services/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  log::Report("audio", paused ? "paused" : "resumed");
}

double AudioSource::Elapsed(double startedAt) const { return world().clock.realTime - startedAt; }

bool AudioSource::CanPlay(const AudioClip& what) const {
  if (IsActiveAndEnabled()) return true;
  log::Error("cannot play " + what.name + " on inactive " + object().name());
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay(*clip)) return;
  playing_ = clip;
  startedAt_ = world().clock.realTime;
  log::Report(music ? "music" : "sound", clip->name);
}

void AudioSource::Stop() { playing_.reset(); }

// Setting another clip makes this false at once, though playing_ holds the old one until the next
// OnFrame.
bool AudioSource::isPlaying() const { return playing_ && playing_ == clip; }

double AudioSource::time() const {
  if (!isPlaying()) return 0;
  const double length = playing_->length();
  const double elapsed = Elapsed(startedAt_);
  // A looped 4-second clip started 10 seconds ago is at 2; a zero length must skip fmod, which
  // would give NaN.
  if (loop && length > 0) return std::fmod(elapsed, length);
  return std::min(elapsed, length);
}

void AudioSource::StartOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale,
                               std::optional<glm::vec3> at) {
  if (!oneShot || !CanPlay(*oneShot)) return;
  log::Report("sound", oneShot->name);
  oneShots_.push_back({std::move(oneShot), volumeScale, world().clock.realTime, at});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  StartOneShot(std::move(oneShot), volumeScale, std::nullopt);
}

void AudioSource::PlayOneShotAt(std::shared_ptr<const AudioClip> oneShot, glm::vec3 at,
                                float volumeScale) {
  StartOneShot(std::move(oneShot), volumeScale, at);
}

void AudioSource::OnEnable() {
  // The exchange yields the old flag, so a source disabled and enabled again does not start by
  // itself a second time.
  if (std::exchange(enabledBefore_, true)) return;
  if (playOnCreate) Play();
}

void AudioSource::OnDisable() {
  playing_.reset();
  oneShots_.clear();
}

// A 4-second loop started at 0 has its start moved to 8 when the clock is at 10; if loop is then
// cleared, it ends at 12.
void AudioSource::OnFrame() {
  if (!isPlaying()) {
    playing_.reset();
  } else if (const double length = playing_->length(); loop && length > 0) {
    // Whole laps move the start on, so turning the loop off finishes this lap.
    startedAt_ += std::floor(Elapsed(startedAt_) / length) * length;
  } else if (Elapsed(startedAt_) >= length) {
    playing_.reset();
  }
  std::erase_if(oneShots_, [this](const OneShot& shot) {
    return Elapsed(shot.startedAt) >= shot.clip->length();
  });
}

}  // namespace contrail
