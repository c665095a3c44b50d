/*
 * Keeps one program-wide table of layer names and turns names into layer numbers and bit masks.
 * Layer numbers are range-checked before they index the table or shift a bit.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static std::array<std::string, LayerMask::kLayerCount> names{"Default"};
  return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (!IsLayer(layer)) {
    Log::Error("layer " + std::to_string(layer) + " is out of range 0..31; '" + name + "' not set");
    return;
  }
  Names()[layer] = name;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return IsLayer(layer) ? Names()[layer] : ""; }

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::WarnOnce("layer:" + std::string(name), "no layer named '" + std::string(name) + "'");
      continue;
    }
    // Layers 0 and 3 together give 1 | 8 = 9.
    mask |= 1u << layer;
  }
  return mask;
}

bool LayerMask::Contains(uint32_t mask, int layer) {
  // The range test must come first: shifting a 32-bit value by a negative count or by 32 and more
  // is undefined.
  return IsLayer(layer) && ((mask >> layer) & 1u) != 0;
}

}  // namespace engine
