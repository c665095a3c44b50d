#pragma once

#include <string>

namespace game {

// "+12", as rewards and bundles show an amount. Built by appending: g++ 12 warns falsely about
// "+" + std::string in release builds.
inline std::string PlusText(int amount) {
  std::string text = "+";
  text += std::to_string(amount);
  return text;
}

}  // namespace game
