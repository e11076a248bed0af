#include "content/effect_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "content/synth.h"

namespace contrail::content {
namespace {

using namespace synth;
constexpr double kTau = 2 * std::numbers::pi;

// A second of engine that loops without a seam: every part repeats a whole
// number of times a second. A 55 Hz drone with its harmonics, throbbing at
// the cylinders' 15 Hz, over a hiss of air made of partials of whole hertz.
std::shared_ptr<const AudioClip> EngineLoop() {
  return Synthesized("EngineLoop", 1.0, [](std::vector<float>& track) {
    std::array<double, 48> hissPhase{};
    Noise noise(77);
    for (double& phase : hissPhase) phase = (noise.Next() + 1) * std::numbers::pi;
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      double drone = 0;
      for (int harmonic = 1; harmonic <= 8; ++harmonic)
        drone += std::sin(kTau * 55 * harmonic * t + harmonic) / harmonic;
      const double throb = 0.75 + 0.25 * std::sin(kTau * 15 * t);
      double hiss = 0;
      for (std::size_t k = 0; k < hissPhase.size(); ++k) {
        const double hz = 400 + 61.0 * static_cast<double>(k);
        hiss += std::sin(kTau * hz * t + hissPhase[k]) * 300 / hz;
      }
      track[i] = static_cast<float>(0.22 * drone * throb + 0.03 * hiss);
    }
  });
}

// A crack of noise over a falling thump, dying in `seconds`.
void AddShot(std::vector<float>& track, double start, double seconds, double level,
             std::uint32_t seed) {
  Noise noise(seed);
  LowPass body;
  const auto first = static_cast<std::size_t>(start * kRate);
  for (std::size_t i = 0; first + i < track.size() && At(i) < seconds; ++i) {
    const double t = At(i);
    const double fade = std::exp(-t * 6 / seconds);
    const double crack = body.Next(noise.Next(), 5000 - 4000 * t / seconds);
    const double thump = std::sin(kTau * (140 - 300 * t) * t);
    track[first + i] += static_cast<float>(level * fade * (0.9 * crack + 0.6 * thump));
  }
}

// Three rounds, a tenth of a second apart: what a gun plays while its
// trigger is held.
std::shared_ptr<const AudioClip> GunBurst() {
  return Synthesized("GunBurst", 0.3, [](std::vector<float>& track) {
    for (int round = 0; round < 3; ++round) AddShot(track, round * 0.1, 0.09, 0.9, 31 + round);
  });
}

// Struck metal: partials that do not fit one pitch, over a crack.
std::shared_ptr<const AudioClip> HitTaken() {
  return Synthesized("HitTaken", 0.4, [](std::vector<float>& track) {
    AddShot(track, 0, 0.12, 0.8, 5);
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      const double ring = std::sin(kTau * 410 * t) + 0.7 * std::sin(kTau * 1130 * t) +
                          0.5 * std::sin(kTau * 1790 * t);
      track[i] += static_cast<float>(0.3 * ring * std::exp(-12 * t));
    }
  });
}

// A short bright tick: the round landed.
std::shared_ptr<const AudioClip> HitGiven() {
  return Synthesized("HitGiven", 0.1, [](std::vector<float>& track) {
    Noise noise(9);
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      track[i] = static_cast<float>(std::exp(-45 * t) *
                                    (0.5 * std::sin(kTau * 1900 * t) + 0.25 * noise.Next()));
    }
  });
}

// Noise through a filter that closes as the blast dies, over a low boom
// falling in pitch; `rumble` adds the ground's long roll and debris crackles.
std::shared_ptr<const AudioClip> Explosion(const char* name, double seconds, double boomHz,
                                           bool rumble) {
  return Synthesized(name, seconds, [=](std::vector<float>& track) {
    Noise noise(rumble ? 21 : 22), crackle(23);
    LowPass blast, roll;
    double phase = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      const double attack = std::min(1.0, t / 0.008);
      const double fade = attack * std::exp(-3.5 * t / seconds);
      const double white = noise.Next();
      const double roar = blast.Next(white, 200 + 5000 * std::exp(-6 * t));
      phase += (boomHz * (0.5 + std::exp(-4 * t))) / kRate;
      double sample = fade * (1.6 * roar + 0.7 * std::sin(kTau * phase));
      if (rumble) {
        sample += 1.2 * attack * std::exp(-1.5 * t) * roll.Next(white, 90);
        if (crackle.Next() > 0.9993 && t > 0.2) sample += 0.5 * std::exp(-t);
      }
      track[i] = static_cast<float>(sample);
    }
  });
}

// Two tones taking turns, twice: the low-altitude alarm.
std::shared_ptr<const AudioClip> PullUp() {
  return Synthesized("PullUp", 0.8, [](std::vector<float>& track) {
    for (int beep = 0; beep < 4; ++beep)
      AddNote(track, beep * 0.2, 0.18, beep % 2 ? 76 : 81, 0.3, Wave::Pulse, 0.5);
  });
}

// A steady high tone: the target is locked.
std::shared_ptr<const AudioClip> LockTone() {
  return Synthesized("LockTone", 0.6, [](std::vector<float>& track) {
    AddNote(track, 0, 0.6, 86, 0.3, Wave::Sine, 0.5);
    AddNote(track, 0, 0.6, 98, 0.08, Wave::Sine, 0.5);
  });
}

// A bell: two notes with their bright partials, ringing out.
std::shared_ptr<const AudioClip> RingChime() {
  return Synthesized("RingChime", 1.2, [](std::vector<float>& track) {
    for (const auto& [start, note] : {std::pair{0.0, 84}, std::pair{0.12, 91}}) {
      AddNote(track, start, 1.0, note, 0.3, Wave::Sine, 3);
      AddNote(track, start, 0.6, note + 19, 0.08, Wave::Sine, 6);
    }
  });
}

// Two low beeps: the tank is nearly empty.
std::shared_ptr<const AudioClip> LowFuel() {
  return Synthesized("LowFuel", 0.6, [](std::vector<float>& track) {
    AddNote(track, 0.0, 0.2, 64, 0.35, Wave::Triangle, 1);
    AddNote(track, 0.3, 0.2, 64, 0.35, Wave::Triangle, 1);
  });
}

// A soft key press for the lesson panel's typing.
std::shared_ptr<const AudioClip> TypingTick() {
  return Synthesized("TypingTick", 0.025, [](std::vector<float>& track) {
    Noise noise(3);
    for (std::size_t i = 0; i < track.size(); ++i) {
      const double t = At(i);
      track[i] = static_cast<float>(std::exp(-200 * t) *
                                    (0.3 * std::sin(kTau * 3100 * t) + 0.25 * noise.Next()));
    }
  });
}

// The splash: a jet passing, its roar rising and falling through a sweeping
// filter, then a bright chord that rings while the game loads.
std::shared_ptr<const AudioClip> SplashSting() {
  return Synthesized("SplashSting", 9.0, [](std::vector<float>& track) {
    Noise noise(41);
    LowPass sweep;
    for (std::size_t i = 0; i < track.size() && At(i) < 2.4; ++i) {
      const double t = At(i);
      const double pass = std::exp(-std::pow((t - 1.2) / 0.5, 2));
      track[i] += static_cast<float>(0.7 * pass * sweep.Next(noise.Next(), 300 + 3000 * pass));
    }
    for (const int note : {62, 66, 69, 74})
      AddNote(track, 1.6, 7.4, note, 0.1, Wave::Triangle, 0.45);
    AddNote(track, 1.6, 7.4, 38, 0.25, Wave::Sine, 0.5);
  });
}

}  // namespace

const EffectSounds& GameEffectSounds() {
  static const EffectSounds sounds{EngineLoop(),
                                   GunBurst(),
                                   HitTaken(),
                                   HitGiven(),
                                   Explosion("ExplosionAir", 2.5, 55, false),
                                   Explosion("ExplosionGround", 3.0, 40, true),
                                   PullUp(),
                                   LockTone(),
                                   RingChime(),
                                   LowFuel(),
                                   TypingTick(),
                                   SplashSting()};
  return sounds;
}

}  // namespace contrail::content
