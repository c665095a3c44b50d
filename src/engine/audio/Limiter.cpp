/*
 * Scales both channels by one smoothed gain, then passes each through Knee. Process is meant to
 * run once per stereo frame, since gain_ carries over between calls and the coefficients are
 * worked out per sample.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// The share of the remaining distance covered per sample: 0.002 s is 88.2 samples, giving about
// 0.011.
float Coefficient(float seconds) {
  return 1.0f - std::exp(-1.0f / (seconds * AudioClip::kSampleRate));
}

}  // namespace

Limiter::Limiter() : attack_(Coefficient(0.002f)), release_(Coefficient(0.25f)) {}

void Limiter::Process(float& left, float& right) {
  const float peak = std::max(std::fabs(left), std::fabs(right));
  const float wanted = peak > kThreshold ? kThreshold / peak : 1.0f;
  gain_ += (wanted - gain_) * (wanted < gain_ ? attack_ : release_);
  left = Knee(left * gain_);
  right = Knee(right * gain_);
}

float Limiter::Knee(float x) {
  const float size = std::fabs(x);
  if (!(size > kThreshold)) return std::isnan(x) ? 0.0f : x;
  const float room = kCeiling - kThreshold;
  // Example: 0.95 becomes 0.7 + 0.25 * tanh(1), about 0.89.
  return std::copysign(kThreshold + room * std::tanh((size - kThreshold) / room), x);
}

}  // namespace engine
