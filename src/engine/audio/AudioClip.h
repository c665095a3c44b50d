#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved signed 16-bit stereo samples at 44.1 kHz.
struct AudioClip {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  std::string name;
  std::vector<int16_t> samples;  // interleaved L, R

  double Length() const {
    return static_cast<double>(samples.size()) / (kSampleRate * kChannels);
  }
};

}  // namespace engine
