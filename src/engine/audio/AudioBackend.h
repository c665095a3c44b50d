#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// Where voices are actually heard. The caller keeps every clip alive for as long as any voice
// plays it (the game holds clips in shared_ptrs), so a backend may refer to the samples in place.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Returns a voice id > 0, or 0 when the clip cannot be played (empty clip, no free voice).
  virtual int Play(const AudioClip& clip, bool loop, float gain) = 0;
  // Unknown or finished voices are ignored.
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual bool IsVoicePlaying(int voice) const = 0;
};

}  // namespace engine
