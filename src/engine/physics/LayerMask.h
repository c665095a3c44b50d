#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers and the bit masks built from them. Layer 0 is "Default".
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  static void SetLayerName(int layer, const std::string& name);
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or invalid layer.
  static std::string LayerToName(int layer);
  // Unknown names add nothing (and are logged), so a typo filters out instead of crashing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static bool Contains(uint32_t mask, int layer);
  static bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
};

}  // namespace engine
