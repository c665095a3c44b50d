#pragma once

#include <memory>
#include <mutex>

#include "engine/audio/VoiceMixer.h"

namespace engine {

// Output through SDL2_mixer's device. SDL_mixer's channels take volumes in 129 integer steps,
// too coarse for quiet levels, so our own VoiceMixer makes the whole mix and SDL_mixer's music
// hook hands it to the device. Clips are read in place (no copy), so the caller's clips must
// outlive their voices. If the device cannot be opened the backend stays silent: Play returns 0
// and nothing else happens.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // An open SDL backend, or a NullAudioBackend when no audio device is available.
  static std::unique_ptr<AudioBackend> CreateOrNull();

  bool IsOpen() const { return open_; }

  int Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  bool IsVoicePlaying(int voice) const override;

 private:
  static void Fill(void* self, unsigned char* stream, int bytes);

  bool open_ = false;
  // Shared with the audio thread, which renders from it: every use holds the mutex.
  mutable std::mutex mutex_;
  VoiceMixer mix_;
};

}  // namespace engine
