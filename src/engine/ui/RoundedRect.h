#pragma once

#include <SDL.h>

#include "engine/render/Bitmap.h"

namespace engine {

class Renderer;

// Rounded rects in one colour, their corners copied from anti-aliased quarter discs (or rings)
// made once per whole radius: the software renderer scales blended copies through a
// temporary surface, so corners are copied unscaled where they can be.
namespace rounded_rect {

// Larger corners are drawn from this size scaled up (filled) or capped to it (outlines).
inline constexpr int kMaxRadius = 128;

// The whole rect; a radius of under half a pixel fills it square.
void Fill(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba color);
// A band of `thickness` along the inside of the rect's rounded outline.
void Stroke(Renderer& renderer, const SDL_FRect& rect, float radius, float thickness, Rgba color);

}  // namespace rounded_rect

}  // namespace engine
