/*
 * Rounds the measures to whole pixels, asks the renderer's shape cache for a texture of that shape
 * and copies it in unscaled. Fill and Stroke differ in the thickness they pass, 0 meaning filled;
 * a fill with square corners skips the cache and draws a plain rect.
 */
#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"

namespace engine::rounded_rect {

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

void CopyPiece(Renderer& renderer, const TextureView& view, const SDL_Rect& from, float x,
               float y) {
  if (!view.texture || from.h <= 0) return;
  // White leaves the texture as it is, since the shape was already made in its colour.
  view.Prepare(Rgba{255, 255, 255, 255});
  const SDL_FRect at{x, y, float(from.w), float(from.h)};
  DrawCalls::Copy(renderer.sdl(), view.texture, &from, &at);
}

void Copy(Renderer& renderer, const SDL_FRect& rect, float radius, int thickness, Rgba color) {
  ShapeCache::Shape shape{Whole(rect.w), Whole(rect.h), 0, thickness, color};
  const int most = std::min(shape.width, shape.height) / 2;
  // The radius is at least the band's thickness, but half the shorter side has the last word.
  shape.radius = std::min(std::max(Whole(radius), thickness), most);
  const ShapeCache::Pieces* pieces = renderer.shapes().Get(shape);
  if (!pieces) return;
  const float x = std::round(rect.x), y = std::round(rect.y);
  const int w = shape.width, r = shape.radius, body = pieces->body.height;
  // Without a body texture the edges picture holds the entire shape.
  if (!pieces->body.texture) {
    CopyPiece(renderer, pieces->edges, {0, 0, w, pieces->edges.height}, x, y);
    return;
  }
  CopyPiece(renderer, pieces->edges, {0, 0, w, r}, x, y);
  CopyPiece(renderer, pieces->body, {0, 0, w, body}, x, y + float(r));
  // The edges picture stacks the top corners' rows on the bottom ones. With r = 10 and a body of
  // 20, the pieces land at y, y + 10 and y + 30.
  CopyPiece(renderer, pieces->edges, {0, r, w, r}, x, y + float(r + body));
}

}  // namespace

void Fill(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba color) {
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  if (Whole(radius) >= 1) return Copy(renderer, rect, radius, 0, color);
  SDL_Renderer* sdl = renderer.sdl();
  SDL_SetRenderDrawBlendMode(sdl, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
  DrawCalls::FillRect(sdl, &rect);
}

void Stroke(Renderer& renderer, const SDL_FRect& rect, float radius, float thickness, Rgba color) {
  // A corner no rounder than the band is wide still needs the band's own width to turn.
  Copy(renderer, rect, std::min({radius, rect.w * 0.5f, rect.h * 0.5f}),
       std::max(1, Whole(thickness)), color);
}

}  // namespace engine::rounded_rect
