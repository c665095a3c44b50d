#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Where the portrait canvas sits in a window, and the bars a wider window leaves beside it.
struct WindowLayout {
  enum class Side { kLeft, kRight };
  struct Bar {
    Side side;
    SDL_Rect rect;  // window pixels
  };

  SDL_Rect canvas{0, 0, 0, 0};  // the largest rectangle of the canvas' shape that fits, centred
  float scale = 1.0f;           // window pixels per canvas pixel
  // Left then right; none when the canvas fills the window's width. A taller window's bars
  // above and below stay plain.
  std::vector<Bar> bars;

  static WindowLayout Of(int windowWidth, int windowHeight, int canvasWidth, int canvasHeight);
};

}  // namespace engine
