/*
 * Opens the audio device and lets SDL_mixer's music hook pull sound out of mix_, while the game's
 * calls change or query that same mixer under the mutex. If the device did not open, open_ stays
 * false and those calls return before they touch the mixer.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

// About 23 ms of sound at 44.1 kHz.
constexpr int kChunkFrames = 1024;

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio subsystem ({}), running silent", SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts for the device, so the mix always has the clips'
  // rate and layout.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kChunkFrames,
                          nullptr, 0) != 0) {
    spdlog::warn("audio: cannot open the audio device ({}), running silent", Mix_GetError());
    // Undone here because the destructor does nothing for a backend that never opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // From here on the audio thread may call Fill on this object, so the hook is set last.
  Mix_HookMusic(&SdlAudioBackend::Fill, this);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // The hook goes first, so that Fill cannot run on an object that is being destroyed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioBackend> SdlAudioBackend::CreateOrNull() {
  auto backend = std::make_unique<SdlAudioBackend>();
  if (backend->IsOpen()) return backend;
  return std::make_unique<NullAudioBackend>();
}

int SdlAudioBackend::Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) {
  if (!open_) return 0;
  clip.Samples();  // a deferred clip is made here, not on the audio thread
  // Locked only once the samples exist; otherwise a long synthesis would keep Fill waiting and the
  // sound would break up.
  std::lock_guard lock(mutex_);
  return mix_.Play(clip, loop, gain, pitch, pan);
}

void SdlAudioBackend::Stop(int voice) {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  mix_.Stop(voice);
}

void SdlAudioBackend::SetGain(int voice, float gain) {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  mix_.SetGain(voice, gain);
}

bool SdlAudioBackend::IsVoicePlaying(int voice) const {
  if (!open_) return false;
  std::lock_guard lock(mutex_);
  return mix_.IsVoicePlaying(voice);
}

void SdlAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  std::lock_guard lock(backend->mutex_);
  // A frame is two channels of two bytes, so 4096 bytes ask for 1024 frames.
  backend->mix_.Render(reinterpret_cast<int16_t*>(stream), bytes / (2 * AudioClip::kChannels));
}

}  // namespace engine
