#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

// Balances and scores only grow by adding; a long-lived save must not wrap into the negative.
inline int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t(a) + int64_t(b);
  return int(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace game
