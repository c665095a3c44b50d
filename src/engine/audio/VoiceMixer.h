#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

namespace engine {

// Mixes voices ourselves, in floating point: any gain is heard as set (no integer volume steps),
// changes glide over one block instead of clicking, a stopped voice fades out over a few
// milliseconds, and the sum goes through a limiter before it becomes 16 bits. Not thread-safe:
// whoever renders from another thread locks around every call.
class VoiceMixer : public AudioBackend {
 public:
  int Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  bool IsVoicePlaying(int voice) const override;

  // The next `frames` frames of the mix, interleaved stereo.
  void Render(int16_t* out, int frames);

 private:
  struct Voice {
    const int16_t* samples;
    size_t frames;
    double position = 0;  // in frames of the clip, fractional when the pitch is not 1
    double step = 1;
    bool loop = false;
    std::array<float, 2> side{1, 1};  // left and right gains of its pan
    float gain = 0;
    float target = 0;
    // Once stopped: the few frames it fades over, its own copy, as the clip may be gone.
    std::vector<int16_t> tail;
    float fadeStep = 0;
  };

  // Adds one voice into the float block; false once it has ended.
  static bool MixInto(Voice& voice, float* block, int frames);
  static void KeepTail(Voice& voice);

  std::unordered_map<int, Voice> voices_;
  std::vector<float> block_;
  Limiter limiter_;
  int nextVoice_ = 1;
};

}  // namespace engine
