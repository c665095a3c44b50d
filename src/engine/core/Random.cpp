#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Random::NextScripted(float& result) {
  if (scripted_.empty()) return false;
  result = scripted_.front();
  scripted_.pop_front();
  return true;
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  float scripted;
  if (NextScripted(scripted)) return std::clamp(scripted, min, max);
  std::uniform_real_distribution<float> dist(min, std::nextafter(max, max + 1.0f));
  return std::min(dist(generator_), max);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  float scripted;
  if (NextScripted(scripted)) {
    return std::clamp(static_cast<int>(std::floor(scripted)), min, maxExclusive - 1);
  }
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(generator_);
}

}  // namespace engine
