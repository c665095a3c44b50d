#pragma once

namespace engine {

// Keeps a stereo mix under full scale without hard clipping: a gain that dips fast when the mix
// runs over its threshold and recovers slowly, then a soft knee that bends whatever still gets
// through toward a ceiling it never reaches.
class Limiter {
 public:
  static constexpr float kThreshold = 0.7f;  // about -3 dBFS: below it the mix passes untouched
  static constexpr float kCeiling = 0.95f;   // about -0.45 dBFS

  Limiter();

  void Process(float& left, float& right);

 private:
  static float Knee(float x);

  float gain_ = 1.0f;
  float attack_, release_;
};

}  // namespace engine
