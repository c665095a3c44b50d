#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine::rounded_rect {

namespace {

// A white anti-aliased disc, or the ring of it `thickness` wide, whose quarters are corners.
std::shared_ptr<Sprite> Corners(int radius, int thickness) {
  static std::map<std::pair<int, int>, std::shared_ptr<Sprite>> made;
  auto& sprite = made[{radius, thickness}];
  if (sprite) return sprite;
  sprite = Sprite::Make("UiCorners", [radius, thickness] {
    Bitmap bitmap(2 * radius, 2 * radius);
    const float inner = static_cast<float>(radius - thickness);
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
        float cover =
            std::clamp(radius - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
        bitmap.Set(x, y, Rgba{255, 255, 255, static_cast<uint8_t>(cover * 255.0f + 0.5f)});
      }
    }
    return bitmap;
  });
  return sprite;
}

void Begin(SDL_Renderer* sdl, Rgba color) {
  SDL_SetRenderDrawBlendMode(sdl, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
}

// A pill or a disc leaves empty bands; drawn anyway they would show as hairlines.
void FillBands(SDL_Renderer* sdl, const SDL_FRect* bands, int count) {
  for (int i = 0; i < count; ++i) {
    if (bands[i].w >= 0.5f && bands[i].h >= 0.5f) DrawCalls::FillRect(sdl, &bands[i]);
  }
}

// The four quarters of `corners` (whole px each) at the rect's corners, r canvas px each.
void CopyCorners(Renderer& renderer, const TextureView& corners, int whole, const SDL_FRect& rect,
                 float r, Rgba color) {
  corners.Prepare(color);
  for (int corner = 0; corner < 4; ++corner) {
    int right = corner & 1, bottom = corner >> 1;
    SDL_Rect src{right * whole, bottom * whole, whole, whole};
    SDL_FRect dst{rect.x + right * (rect.w - r), rect.y + bottom * (rect.h - r), r, r};
    DrawCalls::Copy(renderer.sdl(), corners.texture, &src, &dst);
  }
}

}  // namespace

void Fill(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba color) {
  SDL_Renderer* sdl = renderer.sdl();
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  int whole = std::min(static_cast<int>(std::lround(radius)), kMaxRadius);
  const TextureView* disc = whole >= 1 ? renderer.textures().Get(Corners(whole, whole)) : nullptr;
  Begin(sdl, color);
  if (!disc) {
    DrawCalls::FillRect(sdl, &rect);
    return;
  }
  // Three bands that do not overlap, so see-through panels stay even, and four corners.
  float r = radius >= kMaxRadius ? radius : static_cast<float>(whole);
  const SDL_FRect bands[3] = {{rect.x + r, rect.y, rect.w - 2 * r, rect.h},
                              {rect.x, rect.y + r, r, rect.h - 2 * r},
                              {rect.x + rect.w - r, rect.y + r, r, rect.h - 2 * r}};
  FillBands(sdl, bands, 3);
  CopyCorners(renderer, *disc, whole, rect, r, color);
}

void Stroke(Renderer& renderer, const SDL_FRect& rect, float radius, float thickness, Rgba color) {
  SDL_Renderer* sdl = renderer.sdl();
  const int t = std::max(1, static_cast<int>(std::lround(thickness)));
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  // A corner no rounder than the band is wide still needs the band's own width to turn.
  const int whole = std::clamp(static_cast<int>(std::lround(radius)), t, kMaxRadius);
  const TextureView* ring = renderer.textures().Get(Corners(whole, t));
  const float r = static_cast<float>(ring ? whole : 0), w = static_cast<float>(t);
  Begin(sdl, color);
  const SDL_FRect bands[4] = {
      {rect.x + r, rect.y, rect.w - 2 * r, w},
      {rect.x + r, rect.y + rect.h - w, rect.w - 2 * r, w},
      {rect.x, rect.y + std::max(r, w), w, rect.h - 2 * std::max(r, w)},
      {rect.x + rect.w - w, rect.y + std::max(r, w), w, rect.h - 2 * std::max(r, w)}};
  FillBands(sdl, bands, 4);
  if (ring) CopyCorners(renderer, *ring, whole, rect, r, color);
}

}  // namespace engine::rounded_rect
