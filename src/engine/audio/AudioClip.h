#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved signed 16-bit stereo samples at 44.1 kHz. A deferred clip
// makes its samples the first time they are asked for, so runs that play nothing (tests,
// headless runs) never pay for synthesising them.
struct AudioClip {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  mutable std::string name;              // a deferred clip learns it when it is made
  mutable std::vector<int16_t> samples;  // interleaved L, R

  // A clip whose samples come from build() on first use.
  static std::shared_ptr<const AudioClip> Deferred(std::function<AudioClip()> build) {
    auto clip = std::make_shared<AudioClip>();
    clip->build_ = std::move(build);
    return clip;
  }

  // One deferred clip per build function, shared by every caller.
  template <AudioClip (*kBuild)()>
  static std::shared_ptr<const AudioClip> Shared() {
    static const auto clip = Deferred(kBuild);
    return clip;
  }

  const std::vector<int16_t>& Samples() const {
    if (build_) {
      AudioClip built = build_();
      build_ = nullptr;
      samples = std::move(built.samples);
      if (name.empty()) name = std::move(built.name);
    }
    return samples;
  }

  // Empty without building it: a deferred clip counts as having samples.
  bool KnownEmpty() const { return !build_ && samples.empty(); }

  double Length() const {
    return static_cast<double>(Samples().size()) / (kSampleRate * kChannels);
  }

 private:
  mutable std::function<AudioClip()> build_;
};

}  // namespace engine
