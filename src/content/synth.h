#pragma once
// The pieces the game's clips are made of: notes, noise, a low-pass filter,
// and a clip whose samples are made when something first plays it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/assets.h"

namespace contrail::content::synth {

inline constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Pulse };

double NoteHz(int midiNote);
double WaveAt(Wave wave, double phase);  // phase in cycles

// Mixes a note into the track: a quick attack, then an exponential fade, and a
// short release so notes never click at their ends.
void AddNote(std::vector<float>& track, double start, double seconds, int midiNote, double level,
             Wave wave, double fadePerSecond = 3);
void AddChord(std::vector<float>& track, double start, double seconds, std::span<const int> notes,
              double level, Wave wave);

// White noise from a fixed seed, -1..1, the same on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next();

 private:
  std::uint32_t state_;
};

// A one-pole low-pass filter whose cut-off may change from sample to sample.
class LowPass {
 public:
  double Next(double in, double cutoffHz);

 private:
  double out_ = 0;
};

// Seconds of the track at sample i.
inline double At(std::size_t i) { return static_cast<double>(i) / kRate; }

// The clip, clamped to -1..1 once made.
std::shared_ptr<const AudioClip> Synthesized(std::string name, double seconds,
                                             std::function<void(std::vector<float>&)> compose);

}  // namespace contrail::content::synth
