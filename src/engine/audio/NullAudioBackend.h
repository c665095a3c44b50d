#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Silent output for headless runs and tests. Voices keep time only when told to, so a run is
// deterministic: a voice plays until Advance has moved past its clip's length, or forever if it
// loops.
class NullAudioBackend : public AudioBackend {
 public:
  int Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  bool IsVoicePlaying(int voice) const override;

  void Advance(double seconds);
  // The gain last set on a live voice, 0 for an unknown one.
  float Gain(int voice) const;

 private:
  struct Voice {
    double remaining = 0;
    bool loop = false;
    float gain = 1;
  };

  std::unordered_map<int, Voice> voices_;
  int nextVoice_ = 1;
};

}  // namespace engine
