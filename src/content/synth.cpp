/*
 * Makes sound from arithmetic: notes, chords, noise and a low-pass filter write samples into a
 * track. Synthesized wraps a composing function in a clip, and that function mixes its notes by
 * adding them to one zeroed track.
 */
#include "content/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace contrail::content::synth {

// Note 69 is 440 Hz and every 12 notes double it, so 81 is 880 Hz.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double WaveAt(Wave wave, double phase) {
  // Phase counts whole cycles; only the fraction matters.
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * t);
    case Wave::Triangle:
      return 4 * std::abs(t - 0.5) - 1;
    case Wave::Pulse:
      return t < 0.3 ? 0.8 : -0.8;
  }
  return 0;
}

void AddNote(std::vector<float>& track, double start, double seconds, int midiNote, double level,
             Wave wave, double fadePerSecond) {
  // `start` must not be negative. A note running past the track's end is cut off there.
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  const double hz = NoteHz(midiNote);
  const double attack = 0.005, release = 0.03;
  for (std::size_t i = 0; i < count && first + i < track.size(); ++i) {
    const double t = At(i);
    // Rising over 5 ms and falling over the last 30 ms avoids clicks at the note's ends.
    const double envelope =
        std::min({1.0, t / attack, (seconds - t) / release}) * std::exp(-fadePerSecond * t);
    track[first + i] += static_cast<float>(level * envelope * WaveAt(wave, hz * t));
  }
}

void AddChord(std::vector<float>& track, double start, double seconds, std::span<const int> notes,
              double level, Wave wave) {
  for (int note : notes) AddNote(track, start, seconds, note, level, wave, 1.2);
}

double Noise::Next() {
  // The unsigned product wraps by design. The top 24 bits are scaled to run from -1 to just below
  // 1.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<double>(state_ >> 8) / (1u << 23) - 1;
}

double LowPass::Next(double in, double cutoffHz) {
  // The floor of 1 Hz keeps the share above zero, so the output always follows the input.
  const double share = 1 - std::exp(-2 * std::numbers::pi * std::max(cutoffHz, 1.0) / kRate);
  out_ += (in - out_) * share;
  return out_;
}

// The samples are made when something first plays the clip, so a program
// that plays no sound (headless runs) never spends the time.
std::shared_ptr<const AudioClip> Synthesized(std::string name, double seconds,
                                             std::function<void(std::vector<float>&)> compose) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  clip.synthesizedCount = static_cast<std::size_t>(seconds * kRate);
  clip.synthesize = [count = clip.synthesizedCount, compose = std::move(compose)] {
    std::vector<float> track(count, 0.0f);
    compose(track);
    // Overlapping notes can add up past full scale, so the finished mix is limited here.
    for (float& sample : track) sample = std::clamp(sample, -1.0f, 1.0f);
    return track;
  };
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace contrail::content::synth
