#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace engine {

// The game's one source of chance. Seedable for reproducible runs; tests can script the
// results of the next draws.
class Random {
 public:
  explicit Random(uint32_t seed = 0) : generator_(seed) {}

  void Seed(uint32_t seed) { generator_.seed(seed); }
  // The generator's whole state as one line of numbers, and back: draws after a Restore repeat
  // those after the State. Restore refuses (false, nothing changed) a line that is not one.
  std::string State() const;
  bool Restore(const std::string& state);
  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); gives min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  // The next draws return these results in order (clamped into the range asked for), then
  // drawing goes back to the generator.
  void Script(std::initializer_list<float> results) { scripted_.insert(scripted_.end(), results); }
  size_t ScriptedLeft() const { return scripted_.size(); }

 private:
  bool NextScripted(float& result);

  std::mt19937 generator_;
  std::deque<float> scripted_;
};

}  // namespace engine
