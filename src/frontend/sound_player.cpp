#include "frontend/sound_player.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/audio.h"

namespace contrail::frontend {
namespace {

constexpr int kChannels = 32;

int MixVolume(float volume) {
  return std::isfinite(volume) ? static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)
                               : 0;
}

}  // namespace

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

void SoundPlayer::Update(World& world, const AudioSystem& system) {
  if (!open_) return;
  if (system.paused() != paused_) {
    paused_ = system.paused();
    paused_ ? Mix_Pause(-1) : Mix_Resume(-1);
  }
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
  // A clip that ended, changed or started over leaves its channel.
  std::erase_if(music_, [](const Playing& p) {
    const AudioSource* s = p.source.TryGet();
    const bool same = s && s->IsActiveAndEnabled() && s->isPlaying() && s->clip.get() == p.clip &&
                      s->time() >= p.time;
    if (same) return false;
    Mix_HaltChannel(p.channel);
    return true;
  });
  std::set<std::tuple<const AudioSource*, const AudioClip*, double>> shots;
  for (AudioSource* s : sources) {
    auto playing = std::find_if(music_.begin(), music_.end(),
                                [s](const Playing& p) { return p.source.TryGet() == s; });
    if (playing == music_.end() && s->isPlaying() && s->clip) {
      if (Mix_Chunk* chunk = Chunk(s->clip)) {
        const int channel = Mix_PlayChannel(-1, chunk, s->loop ? -1 : 0);
        if (channel >= 0)
          playing = music_.insert(music_.end(), {Ref<AudioSource>(*s), s->clip.get(), 0, channel});
      }
    }
    if (playing != music_.end()) {
      playing->time = s->time();
      Mix_Volume(playing->channel, MixVolume(s->volume));
    }
    for (const AudioSource::OneShot& shot : s->oneShots()) {
      if (!shot.clip) continue;
      const auto key = std::make_tuple(s, shot.clip.get(), shot.startedAt);
      shots.insert(key);
      if (oneShotsStarted_.contains(key)) continue;
      if (Mix_Chunk* chunk = Chunk(shot.clip)) {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) Mix_Volume(channel, MixVolume(s->volume * shot.volumeScale));
      }
    }
  }
  oneShotsStarted_ = std::move(shots);
  std::erase_if(chunks_, [](auto& item) {
    if (item.second.clip.use_count() > 1) return false;
    if (item.second.chunk) Mix_FreeChunk(item.second.chunk);
    return true;
  });
}

}  // namespace contrail::frontend
