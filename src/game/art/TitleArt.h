#pragma once

#include "engine/render/Bitmap.h"

namespace game {

// The menu backdrop: the hero car on a night road with light trails. The top third is kept
// dark and calm for the logo, the bottom for the buttons.
class TitleArt {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  static engine::Bitmap Background();
};

}  // namespace game
