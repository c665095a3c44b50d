#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"

namespace engine::rounded_rect {

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

void Copy(Renderer& renderer, const SDL_FRect& rect, float radius, int thickness, Rgba color) {
  ShapeCache::Shape shape{Whole(rect.w), Whole(rect.h), 0, thickness, color};
  shape.radius =
      std::min(std::max(Whole(radius), thickness), std::min(shape.width, shape.height) / 2);
  const TextureView* view = renderer.shapes().Get(shape);
  if (!view) return;
  view->Prepare(Rgba{255, 255, 255, 255});
  const SDL_FRect at{std::round(rect.x), std::round(rect.y), float(view->width),
                     float(view->height)};
  DrawCalls::Copy(renderer.sdl(), view->texture, nullptr, &at);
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
