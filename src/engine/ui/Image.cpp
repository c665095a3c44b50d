#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// See-through rects this large (screen shades) are copied from a texture in software.
constexpr float kSolidArea = 512.0f * 512.0f;

// The filled part of a rect and the matching fractions of the source (x, y, w, h in 0..1).
struct Cut {
  SDL_FRect rect;
  SDL_FRect source;
};

Cut FillCut(const SDL_FRect& rect, float amount, Image::FillMethod method) {
  if (method == Image::FillMethod::kHorizontal) {
    return {{rect.x, rect.y, rect.w * amount, rect.h}, {0.0f, 0.0f, amount, 1.0f}};
  }
  float h = rect.h * amount;
  return {{rect.x, rect.y + rect.h - h, rect.w, h}, {0.0f, 1.0f - amount, 1.0f, amount}};
}

}  // namespace

void Image::Draw(Renderer& renderer, const RectTransform::Space& space) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (color.a == 0 || amount <= 0.0f || space.rect.w <= 0.0f || space.rect.h <= 0.0f) return;
  const Rgba tint = Shown();
  if (sprite) {
    DrawSprite(renderer, space.rect, tint);
    return;
  }
  Cut cut = FillCut(space.rect, amount, fillMethod);
  DrawPanel(renderer, cut.rect, cornerRadius * std::min(space.scale.x, space.scale.y), tint);
}

Rgba Image::Shown() const {
  const auto* control = gameObject().GetComponent<Selectable>();
  if (!control || !control->hovered()) return color;
  // A fifth of the way to white: seen at a glance, the face's own colour kept. A face white
  // already has no lighter to go and is shaded an eighth down instead.
  const bool white = std::min({color.r, color.g, color.b}) >= 224;
  auto lit = [white](uint8_t c) {
    return static_cast<uint8_t>(white ? c - c / 8 : c + (255 - c) / 5);
  };
  return {lit(color.r), lit(color.g), lit(color.b), color.a};
}

SDL_FRect Image::Fitted(const SDL_FRect& rect, const TextureView& view) const {
  if (!preserveAspect) return rect;
  float scale = std::min(rect.w / view.width, rect.h / view.height);
  float w = view.width * scale, h = view.height * scale;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::DrawSprite(Renderer& renderer, SDL_FRect rect, Rgba tint) {
  const TextureView* view = renderer.textures().Get(sprite);
  if (!view) return;
  Cut cut = FillCut(Fitted(rect, *view), std::clamp(fillAmount, 0.0f, 1.0f), fillMethod);
  SDL_Rect src{static_cast<int>(std::lround(cut.source.x * view->width)),
               static_cast<int>(std::lround(cut.source.y * view->height)),
               std::max(1, static_cast<int>(std::lround(cut.source.w * view->width))),
               std::max(1, static_cast<int>(std::lround(cut.source.h * view->height)))};
  view->Prepare(tint);
  DrawCalls::Copy(renderer.sdl(), view->texture, &src, &cut.rect);
}

void Image::DrawPanel(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba tint) {
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  if (std::lround(radius) < 1 && tint.a < 255 && renderer.textures().software() &&
      rect.w * rect.h >= kSolidArea) {
    const int w = static_cast<int>(std::lround(rect.w)), h = static_cast<int>(std::lround(rect.h));
    if (const TextureView* solid = renderer.textures().Solid(tint, w, h)) {
      solid->Prepare(Rgba{255, 255, 255, 255});
      DrawCalls::Copy(renderer.sdl(), solid->texture, nullptr, &rect);
      return;
    }
  }
  rounded_rect::Fill(renderer, rect, radius, tint);
}

}  // namespace engine
