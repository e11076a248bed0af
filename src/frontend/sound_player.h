#pragma once
// Plays the world's audio sources through SDL2_mixer: each source's clip on
// a channel of its own (looping when it loops, at its volume), each one-shot
// on a free channel, all held while the global pause lasts. The clips the
// game makes are converted once to the device's format and kept while used.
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

class SoundPlayer {
 public:
  // Without a sound device the player stays silent after one log line.
  SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer();

  void Update(World& world, const AudioSystem& system);

 private:
  Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
  struct Playing {
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    double time = 0;
    int channel = -1;
  };
  struct Converted {
    std::shared_ptr<const AudioClip> clip;
    std::vector<short> samples;
    Mix_Chunk* chunk = nullptr;
  };

  bool open_ = false;
  int rate_ = 44100;
  bool paused_ = false;
  std::vector<Playing> music_;
  std::set<std::tuple<const AudioSource*, const AudioClip*, double>> oneShotsStarted_;
  std::map<const AudioClip*, Converted> chunks_;
};

}  // namespace contrail::frontend
