#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// The playback rate a pitch asks for, kept within two octaves either way.
inline double PlaybackRate(float pitch) {
  return std::isfinite(pitch) ? std::clamp<double>(pitch, 0.25, 4.0) : 1.0;
}

// A pan kept within the stereo field: -1 all left, 1 all right.
inline float SanePan(float pan) { return std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f; }

// Where voices are actually heard. The caller keeps every clip alive for as long as any voice
// plays it (the game holds clips in shared_ptrs), so a backend may refer to the samples in place.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Returns a voice id > 0, or 0 when the clip cannot be played (empty clip, no free voice).
  // A pitch above 1 plays the clip faster and higher, so it also ends sooner; a pan below 0
  // turns the right side down, above 0 the left.
  virtual int Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) = 0;
  // Unknown or finished voices are ignored.
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual bool IsVoicePlaying(int voice) const = 0;
};

}  // namespace engine
