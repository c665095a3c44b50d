/*
 * Fits the canvas into the window at one scale, centres it and records the strips left at its
 * sides.
 */
#include "engine/render/WindowLayout.h"

#include <algorithm>

namespace engine {

WindowLayout WindowLayout::Of(int windowWidth, int windowHeight, int canvasWidth,
                              int canvasHeight) {
  WindowLayout layout;
  const int w = std::max(windowWidth, 0), h = std::max(windowHeight, 0);
  // Returning the defaults here avoids dividing by zero below.
  if (canvasWidth <= 0 || canvasHeight <= 0) return layout;
  layout.scale = std::min(float(w) / float(canvasWidth), float(h) / float(canvasHeight));
  SDL_Rect& canvas = layout.canvas;
  canvas.w = std::min(w, int(float(canvasWidth) * layout.scale));
  canvas.h = std::min(h, int(float(canvasHeight) * layout.scale));
  canvas.x = (w - canvas.w) / 2;
  canvas.y = (h - canvas.h) / 2;
  // For a 1080x1920 canvas in a 1920x1080 window, scale is 0.5625, the canvas 607 wide at x 656,
  // and right 1263; the right bar gets the odd pixel, 657.
  const int right = canvas.x + canvas.w;
  if (canvas.x > 0) layout.bars.push_back({Side::kLeft, {0, 0, canvas.x, h}});
  if (right < w) layout.bars.push_back({Side::kRight, {right, 0, w - right, h}});
  return layout;
}

}  // namespace engine
