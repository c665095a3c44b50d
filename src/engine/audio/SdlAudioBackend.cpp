#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kChunkFrames = 1024;

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio subsystem ({}), running silent", SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts for the device, so raw clips always match the mixer.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kChunkFrames,
                          nullptr, 0) != 0) {
    spdlog::warn("audio: cannot open the audio device ({}), running silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channelVoice_.assign(Mix_AllocateChannels(kInitialChannels), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioBackend> SdlAudioBackend::CreateOrNull() {
  auto backend = std::make_unique<SdlAudioBackend>();
  if (backend->IsOpen()) return backend;
  return std::make_unique<NullAudioBackend>();
}

int SdlAudioBackend::Play(const AudioClip& clip, bool loop, float gain) {
  if (!open_ || clip.Samples().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  const int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return 0;
  const int voice = nextVoice_++;
  voiceChannel_.erase(channelVoice_[channel]);  // the channel's last voice has ended
  channelVoice_[channel] = voice;
  voiceChannel_[voice] = channel;
  SetGain(voice, gain);  // before starting, so the first buffer already has the right level
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Stop(voice);
    return 0;
  }
  return voice;
}

void SdlAudioBackend::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
  voiceChannel_.erase(voice);
}

void SdlAudioBackend::SetGain(int voice, float gain) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  const float clamped = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
  Mix_Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsVoicePlaying(int voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
  CachedChunk& cached = chunks_[&clip];
  if (cached.chunk && cached.data == clip.Samples().data() &&
      cached.size == clip.Samples().size()) {
    return cached.chunk;
  }
  if (cached.chunk) Mix_FreeChunk(cached.chunk);  // halts any channel still playing it
  // The mixer only reads the samples; the non-const pointer is its API's.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.Samples().data()));
  cached.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip.Samples().size() * 2));
  cached.data = clip.Samples().data();
  cached.size = clip.Samples().size();
  if (!cached.chunk) spdlog::warn("audio: cannot load clip '{}' ({})", clip.name, Mix_GetError());
  return cached.chunk;
}

int SdlAudioBackend::FreeChannel() {
  const int channel = Mix_GroupAvailable(-1);
  if (channel >= 0) return channel;
  const int count = static_cast<int>(channelVoice_.size());
  if (count >= kMaxChannels) return -1;
  channelVoice_.resize(Mix_AllocateChannels(std::min(count * 2, kMaxChannels)), 0);
  return static_cast<int>(channelVoice_.size()) > count ? count : -1;
}

int SdlAudioBackend::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  // A channel that moved on to a newer voice no longer belongs to this one.
  return channelVoice_[it->second] == voice ? it->second : -1;
}

}  // namespace engine
