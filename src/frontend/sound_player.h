#pragma once
// Plays the world's audio sources through SDL2_mixer: each source's clip on
// a channel of its own (looping when it loops, at its volume), each one-shot
// on a free channel, all held while the global pause lasts. The clips the
// game makes are converted once to the device's format and kept while used.
// A looping effect follows its source's pitch; spatial sources and one-shots
// heard from a point are fainter far from the main camera and panned to
// their side of it.
#include <atomic>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/handle.h"

struct Mix_Chunk;

namespace contrail {
class AudioSource;
class AudioSystem;
class World;
}  // namespace contrail

namespace contrail::frontend {

// Mono float samples at `fromRate` as interleaved 16-bit stereo at `toRate`,
// by linear interpolation; samples out of -1..1 (or not numbers) are clamped.
std::vector<short> ToDeviceSamples(const std::vector<float>& mono, int fromRate, int toRate);

// Where the listener is and which way its right ear points.
struct Listener {
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
};

// How a sound at `at` reaches the listener: `gain` 1 within `nearDistance`,
// then falling with the square root of distance; `left` and `right` 0..1,
// both 1 straight ahead or behind.
struct Heard {
  float gain = 1, left = 1, right = 1;
};
Heard HearFrom(const Listener& listener, glm::vec3 at, float nearDistance);

// Interleaved 16-bit stereo `loop` read from `position` (in frames) at
// `pitch` frames a frame, by linear interpolation, into `out`; returns the
// position after, wrapped into the loop.
double ResampleLoop(const std::vector<short>& loop, double position, float pitch, short* out,
                    int frames);

class SoundPlayer {
 public:
  // Without a sound device the player stays silent after one log line.
  SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer();

  void Update(World& world, const AudioSystem& system);

 private:
  // What the mixer's thread reads to play a looping clip at a changing pitch.
  struct Voice {
    const std::vector<short>* samples = nullptr;
    double position = 0;
    std::atomic<float> pitch{1.0f};
  };
  struct Playing {
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    double time = 0;
    int channel = -1;
    std::unique_ptr<Voice> voice;  // for a looping effect
  };
  struct Converted {
    std::shared_ptr<const AudioClip> clip;
    std::vector<short> samples;
    Mix_Chunk* chunk = nullptr;
  };
  static void PlayVoice(int channel, void* stream, int bytes, void* voice);
  Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
  int StartChannel(Mix_Chunk* chunk, int loops) const;
  Playing* Start(AudioSource& source, Mix_Chunk* chunk);

  bool open_ = false;
  int rate_ = 44100;
  bool paused_ = false;
  std::vector<Playing> music_;
  std::set<std::tuple<const AudioSource*, const AudioClip*, double>> oneShotsStarted_;
  std::map<const AudioClip*, Converted> chunks_;
};

}  // namespace contrail::frontend
