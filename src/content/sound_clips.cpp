#include "content/sound_clips.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "content/synth.h"

namespace contrail::content {
namespace {

using namespace synth;
using Triad = std::array<int, 3>;

// C, A minor, F, G: one bar each, with the bass on the beat.
std::shared_ptr<const AudioClip> MenuTheme() {
  const double bar = 1.2;
  return Synthesized("MenuTheme", 4 * bar, [=](std::vector<float>& track) {
    const Triad chords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[] = {36, 33, 29, 31};
    for (int i = 0; i < 4; ++i) {
      AddChord(track, i * bar, bar, chords[i], 0.12, Wave::Triangle);
      for (int beat = 0; beat < 4; ++beat)
        AddNote(track, i * bar + beat * bar / 4, bar / 4, bass[i], 0.2, Wave::Sine, 6);
    }
  });
}

// A minor drive: eighth-note pulse bass under A minor, F, C, G stabs.
std::shared_ptr<const AudioClip> GameplayTheme() {
  const double bar = 0.96, eighth = bar / 8;
  return Synthesized("GameplayTheme", 4 * bar, [=](std::vector<float>& track) {
    const Triad chords[] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};
    const int bass[] = {33, 29, 36, 31};
    for (int i = 0; i < 4; ++i) {
      for (int step = 0; step < 8; ++step)
        AddNote(track, i * bar + step * eighth, eighth, bass[i] + (step % 2) * 12, 0.16,
                Wave::Pulse, 10);
      AddChord(track, i * bar, bar / 2, chords[i], 0.08, Wave::Triangle);
      AddChord(track, i * bar + bar * 0.75, bar / 4, chords[i], 0.06, Wave::Triangle);
    }
  });
}

// A short tick: a high tone and a fixed burst of noise, both dying in 40 ms.
std::shared_ptr<const AudioClip> ButtonClick() {
  return Synthesized("ButtonClick", 0.04, [=](std::vector<float>& track) {
    Noise noise(12345);
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      const double white = noise.Next();
      const double fade = std::exp(-120 * t);
      track[i] = static_cast<float>(
          fade * (0.5 * std::sin(2 * std::numbers::pi * 2200 * t) + 0.2 * white));
    }
  });
}

// Falling notes ending on a low, long one.
std::shared_ptr<const AudioClip> LevelFailed() {
  return Synthesized("LevelFailed", 1.8, [=](std::vector<float>& track) {
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) AddNote(track, i * 0.3, 0.3, notes[i], 0.35, Wave::Triangle, 2);
    AddNote(track, 0.9, 0.9, 64, 0.35, Wave::Triangle, 2);
    AddNote(track, 0.9, 0.9, 40, 0.25, Wave::Sine, 2);
  });
}

// A rising arpeggio to a held major chord.
std::shared_ptr<const AudioClip> LevelComplete() {
  return Synthesized("LevelComplete", 2.0, [=](std::vector<float>& track) {
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) AddNote(track, i * 0.15, 0.15, notes[i], 0.3, Wave::Pulse, 4);
    AddChord(track, 0.45, 1.55, std::array{72, 76, 79, 84}, 0.12, Wave::Pulse);
    AddNote(track, 0.45, 1.55, 48, 0.25, Wave::Sine, 1.5);
  });
}

// A lighter tune for the level map: a melody over F, D minor, B flat, C.
std::shared_ptr<const AudioClip> LevelMenuTheme() {
  const double bar = 1.0, quarter = bar / 4;
  return Synthesized("LevelMenuTheme", 4 * bar, [=](std::vector<float>& track) {
    const Triad chords[] = {{53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}};
    const int melody[] = {72, 69, 67, 69, 74, 72, 69, 65, 70, 69, 67, 65, 67, 69, 72, 67};
    for (int i = 0; i < 4; ++i) AddChord(track, i * bar, bar, chords[i], 0.09, Wave::Sine);
    for (int i = 0; i < 16; ++i)
      AddNote(track, i * quarter, quarter, melody[i], 0.2, Wave::Triangle, 5);
  });
}

}  // namespace

const SoundClips& GameSoundClips() {
  // The order must match the fields of SoundClips: they all have the same type, so a swap would
  // still compile and play the wrong sound.
  static const SoundClips clips{MenuTheme(),   GameplayTheme(), ButtonClick(),
                                LevelFailed(), LevelComplete(), LevelMenuTheme()};
  return clips;
}

}  // namespace contrail::content
