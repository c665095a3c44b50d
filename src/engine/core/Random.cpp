/*
 * Draws numbers from scripted results while there are some, otherwise from the generator. State
 * and Restore cover the generator only, not the queued script.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

std::string Random::State() const {
  std::ostringstream out;
  out << generator_;
  return out.str();
}

bool Random::Restore(const std::string& state) {
  std::istringstream in(state);
  // Parsed into a temporary so that a bad line leaves generator_ untouched.
  std::mt19937 restored;
  in >> restored;
  if (in.fail() || !(in >> std::ws).eof()) return false;
  generator_ = restored;
  return true;
}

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
  // The distribution excludes its upper bound, so the bound is moved one float up to make max
  // reachable; the min below caps any overshoot.
  std::uniform_real_distribution<float> dist(min, std::nextafter(max, max + 1.0f));
  return std::min(dist(generator_), max);
}

int Random::Range(int min, int maxExclusive) {
  // An empty range uses up no scripted result.
  if (maxExclusive <= min) return min;
  float scripted;
  if (NextScripted(scripted)) {
    // For Range(0, 3), a scripted 1.7 gives 1 and a scripted 5 gives 2.
    return std::clamp(static_cast<int>(std::floor(scripted)), min, maxExclusive - 1);
  }
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(generator_);
}

}  // namespace engine
