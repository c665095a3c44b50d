#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace game {

// The menu backdrop: the hero car on a night road with light trails. The top third is kept
// dark and calm for the logo, the bottom for the buttons.
class TitleArt {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  // Kept between launches under this number: raise it whenever the drawing changes.
  static constexpr uint32_t kVersion = 1;

  static engine::Bitmap Background();
  // Where the hero car lies on the backdrop, in its pixels (the menu's canvas pixels): the menu
  // keeps its buttons off the front half, which shows between the title and PLAY.
  static SDL_FRect HeroCar();
};

}  // namespace game
