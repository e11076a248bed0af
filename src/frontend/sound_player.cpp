/*
 * Keeps SDL2_mixer's channels in step with the world's audio sources. Update halts channels whose
 * source no longer matches, starts and retunes the rest, starts new one-shots and last drops
 * converted clips held by nothing else. Looping effects are filled in on the mixer's thread by
 * PlayVoice, which reads a Voice and samples owned by the player, so a channel has to be halted
 * before either is destroyed.
 */
#include "frontend/sound_player.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/services/audio.h"

namespace contrail::frontend {
namespace {

// With no channel free, a source's clip is tried again in the next Update, while a one-shot is
// given up.
constexpr int kChannels = 32;
// How much of a sound the far ear loses when it comes from straight aside.
constexpr float kFarEarLoss = 0.7f;

// Half volume gives 0.5 * 128 = 64. Finiteness is asked first because std::clamp lets a NaN
// through, and casting that to int is undefined.
int MixVolume(float volume) {
  return std::isfinite(volume) ? static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)
                               : 0;
}

Uint8 PanLevel(float ear) {
  return static_cast<Uint8>(std::lround(std::clamp(ear, 0.0f, 1.0f) * 255));
}

Listener ListenerOf(World& world) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return {};
  return {camera->transform().position(), camera->transform().right()};
}

float CategoryVolume(const AudioSource& source, const AudioSystem& system) {
  return source.music ? system.musicVolume : system.effectsVolume;
}

}  // namespace

// With `nearDistance` 2, a sound 8 away has gain sqrt(2 / 8) = 0.5. One straight to the right has
// side 1, so the left ear gets 1 - 0.7 = 0.3 and the right keeps 1; this needs `listener.right` to
// be of unit length.
Heard HearFrom(const Listener& listener, glm::vec3 at, float nearDistance) {
  const glm::vec3 offset = at - listener.position;
  const float distance = glm::length(offset);
  if (!std::isfinite(distance)) return {0, 0, 0};
  Heard heard;
  const float near = std::max(nearDistance, 1.0f);
  heard.gain = std::sqrt(near / std::max(distance, near));
  if (distance > 1e-3f) {
    const float side = glm::dot(offset / distance, listener.right);
    heard.left = 1 - kFarEarLoss * std::max(0.0f, side);
    heard.right = 1 - kFarEarLoss * std::max(0.0f, -side);
  }
  return heard;
}

// `position` must lie from 0 up to, but not at, the frame count; the returned value does. The last
// frame blends into the first: in a loop of 4 frames, position 3.5 mixes frames 3 and 0 equally,
// and a step of 1 then leads to 4.5, wrapped to 0.5.
double ResampleLoop(const std::vector<short>& loop, double position, float pitch, short* out,
                    int frames) {
  const std::size_t count = loop.size() / 2;
  if (count == 0) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), short{0});
    return 0;
  }
  const double length = static_cast<double>(count);
  // Zero and negative pitches become 0.1, so the position keeps moving forward.
  const double step = std::isfinite(pitch) ? std::clamp(static_cast<double>(pitch), 0.1, 8.0) : 1;
  for (int i = 0; i < frames; ++i) {
    const auto k = static_cast<std::size_t>(position);
    const auto next = (k + 1) % count;
    const float blend = static_cast<float>(position - static_cast<double>(k));
    for (std::size_t ear = 0; ear < 2; ++ear) {
      const float a = loop[2 * k + ear], b = loop[2 * next + ear];
      out[2 * i + static_cast<int>(ear)] = static_cast<short>(std::lround(a + (b - a) * blend));
    }
    position += step;
    if (position >= length) position = std::fmod(position, length);
  }
  return position;
}

// Runs on the mixer's thread and writes over what the chunk put in `stream`. A stereo frame is 4
// bytes, so 4096 bytes ask for 1024 frames. Update changes `pitch` meanwhile, hence the atomic.
void SoundPlayer::PlayVoice(int /*channel*/, void* stream, int bytes, void* data) {
  auto& voice = *static_cast<Voice*>(data);
  voice.position = ResampleLoop(*voice.samples, voice.position, voice.pitch.load(),
                                static_cast<short*>(stream), bytes / (2 * sizeof(short)));
}

// From 22050 to 44100 the step is 0.5, so 100 samples make 200 frames, and frame 3 reads at 1.5,
// halfway between samples 1 and 2. Past the end the last sample is held.
std::vector<short> ToDeviceSamples(const std::vector<float>& mono, int fromRate, int toRate) {
  std::vector<short> out;
  if (mono.empty() || fromRate <= 0 || toRate <= 0) return out;
  const double step = static_cast<double>(fromRate) / toRate;
  const auto frames = static_cast<std::size_t>(static_cast<double>(mono.size()) / step);
  out.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    // A bad sample is silence on its own, without spoiling its neighbours.
    const auto sample = [&](std::size_t n) {
      const float s = mono[std::min(n, mono.size() - 1)];
      return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    };
    const float a = sample(k), b = sample(k + 1);
    const float v = a + (b - a) * static_cast<float>(at - static_cast<double>(k));
    const auto s = static_cast<short>(std::lround(v * 32767.0f));
    out.push_back(s);
    out.push_back(s);
  }
  return out;
}

// On failure open_ stays false, which makes Update and the destructor return at once.
SoundPlayer::SoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate_, AUDIO_S16SYS, 2, 1024) != 0) {
    log::Error(std::string("no sound: ") + Mix_GetError());
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  rate_ = frequency;
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The entry holds the clip, so its address can't pass to another clip while it is the key.
// Mix_QuickLoad_RAW doesn't copy: the chunk points into entry.samples, which must stay unchanged
// until the chunk is freed.
Mix_Chunk* SoundPlayer::Chunk(const std::shared_ptr<const AudioClip>& clip) {
  Converted& entry = chunks_[clip.get()];
  if (!entry.chunk) {
    entry.clip = clip;
    entry.samples = ToDeviceSamples(clip->Samples(), clip->sampleRate, rate_);
    if (entry.samples.empty()) return nullptr;
    entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                    static_cast<Uint32>(entry.samples.size() * sizeof(short)));
  }
  return entry.chunk;
}

// A channel started while the sound is off starts held, as the others are.
int SoundPlayer::StartChannel(Mix_Chunk* chunk, int loops) const {
  const int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel >= 0 && paused_) Mix_Pause(channel);
  return channel;
}

// A looping effect plays through its voice, which reads the clip at the
// source's pitch; music plays its clip as made.
SoundPlayer::Playing* SoundPlayer::Start(AudioSource& source, Mix_Chunk* chunk) {
  const int channel = StartChannel(chunk, source.loop ? -1 : 0);
  if (channel < 0) return nullptr;
  Playing playing{Ref<AudioSource>(source), source.clip.get(), 0, channel, nullptr};
  if (source.loop && !source.music) {
    playing.voice = std::make_unique<Voice>();
    // Map nodes and the heap-allocated Voice don't move, so both pointers hold while chunks_ and
    // music_ grow.
    playing.voice->samples = &chunks_[source.clip.get()].samples;
    playing.voice->pitch.store(source.pitch);
    // Registered before Update pans the channel: effects run in order of registration, and
    // PlayVoice would overwrite a sound already panned.
    if (Mix_RegisterEffect(channel, &SoundPlayer::PlayVoice, nullptr, playing.voice.get()) == 0)
      log::Error(std::string("sound: no pitch for ") + source.clip->name + ": " + Mix_GetError());
  }
  music_.push_back(std::move(playing));
  return &music_.back();
}

void SoundPlayer::Update(World& world, const AudioSystem& system) {
  if (!open_) return;
  // Settled before any channel starts, because StartChannel goes by paused_.
  if (system.paused() != paused_) {
    paused_ = system.paused();
    paused_ ? Mix_Pause(-1) : Mix_Resume(-1);
  }
  const Listener listener = ListenerOf(world);
  std::vector<AudioSource*> sources;
  std::vector<SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (AudioSource* s : o->GetComponents<AudioSource>())
      if (s->IsActiveAndEnabled()) sources.push_back(s);
    for (SceneObject* child : o->children()) stack.push_back(child);
  }
  // A clip that ended, changed or started over leaves its channel; a voice
  // keeps its own place in its loop, so its laps are no new start.
  std::erase_if(music_, [](const Playing& p) {
    const AudioSource* s = p.source.TryGet();
    // A time that runs backwards, say from 3.0 to 0.1, means the clip was started over; its entry
    // goes here and the loop below starts it afresh in the same Update.
    const bool same = s && s->IsActiveAndEnabled() && s->isPlaying() && s->clip.get() == p.clip &&
                      (s->time() >= p.time || (p.voice && s->loop));
    if (same) return false;
    Mix_HaltChannel(p.channel);
    return true;
  });
  std::set<std::tuple<const AudioSource*, const AudioClip*, double>> shots;
  for (AudioSource* s : sources) {
    const auto found = std::find_if(music_.begin(), music_.end(),
                                    [s](const Playing& p) { return p.source.TryGet() == s; });
    Playing* playing = found == music_.end() ? nullptr : &*found;
    if (!playing && s->isPlaying() && s->clip)
      if (Mix_Chunk* chunk = Chunk(s->clip)) playing = Start(*s, chunk);
    const float volume = s->volume * CategoryVolume(*s, system);
    if (playing) {
      playing->time = s->time();
      if (playing->voice) playing->voice->pitch.store(s->pitch);
      Heard heard;
      if (s->spatial) {
        heard = HearFrom(listener, s->transform().position(), s->nearDistance);
        Mix_SetPanning(playing->channel, PanLevel(heard.left), PanLevel(heard.right));
      }
      Mix_Volume(playing->channel, MixVolume(volume * heard.gain));
    }
    for (const AudioSource::OneShot& shot : s->oneShots()) {
      if (!shot.clip) continue;
      // A shot starts if its key was not seen in the last Update. The key is noted before a
      // channel is sought, so each shot gets one try.
      const auto key = std::make_tuple(s, shot.clip.get(), shot.startedAt);
      shots.insert(key);
      if (oneShotsStarted_.contains(key)) continue;
      Mix_Chunk* chunk = Chunk(shot.clip);
      const int channel = chunk ? StartChannel(chunk, 0) : -1;
      if (channel < 0) continue;
      Heard heard;
      if (shot.at || s->spatial)
        heard = HearFrom(listener, shot.at.value_or(s->transform().position()), s->nearDistance);
      // Set once, so a one-shot doesn't follow the camera or its source afterwards. Plain sounds
      // need the volume set too, since a channel keeps that of whatever played on it before.
      Mix_SetPanning(channel, PanLevel(heard.left), PanLevel(heard.right));
      Mix_Volume(channel, MixVolume(volume * shot.volumeScale * heard.gain));
    }
  }
  oneShotsStarted_ = std::move(shots);
  // A use count of 1 means the cache alone holds the clip. The sweep of music_ has to come
  // earlier, so that no voice still reads samples freed here.
  std::erase_if(chunks_, [](auto& item) {
    if (item.second.clip.use_count() > 1) return false;
    if (item.second.chunk) Mix_FreeChunk(item.second.chunk);
    return true;
  });
}

}  // namespace contrail::frontend
