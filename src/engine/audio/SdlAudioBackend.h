#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Output through SDL2_mixer. Each voice is one mixer channel; clips are handed to the mixer in
// place (no copy), so the caller's clips must outlive their voices. If the device cannot be
// opened the backend stays silent: Play returns 0 and nothing else happens.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // An open SDL backend, or a NullAudioBackend when no audio device is available.
  static std::unique_ptr<AudioBackend> CreateOrNull();

  bool IsOpen() const { return open_; }

  int Play(const AudioClip& clip, bool loop, float gain) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  bool IsVoicePlaying(int voice) const override;

 private:
  struct CachedChunk {
    Mix_Chunk* chunk = nullptr;
    const int16_t* data = nullptr;  // to notice a different clip at a reused address
    size_t size = 0;
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(int voice) const;

  bool open_ = false;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::vector<int> channelVoice_;  // voice id last started on each channel
  std::unordered_map<int, int> voiceChannel_;
  int nextVoice_ = 1;
};

}  // namespace engine
