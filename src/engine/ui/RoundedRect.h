#pragma once

#include <SDL.h>

#include "engine/render/Bitmap.h"

namespace engine {

class Renderer;

// Rounded rects in one colour, each copied whole from a texture made at its size in whole pixels
// (the renderer's ShapeCache), on whole pixels so that the copy is never scaled.
namespace rounded_rect {

// The whole rect; a radius of under half a pixel fills it square.
void Fill(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba color);
// A band of `thickness` along the inside of the rect's rounded outline.
void Stroke(Renderer& renderer, const SDL_FRect& rect, float radius, float thickness, Rgba color);

}  // namespace rounded_rect

}  // namespace engine
