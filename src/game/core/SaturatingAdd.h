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

// Products of small factors from the store, kept inside an int whatever the store holds.
inline int SaturatingProduct(int a, int b) {
  const int64_t product = int64_t(a) * int64_t(b);
  return int(std::clamp<int64_t>(product, INT_MIN, INT_MAX));
}

}  // namespace game
