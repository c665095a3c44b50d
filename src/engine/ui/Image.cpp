#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Larger corners are drawn from this disc scaled up.
constexpr int kMaxDiscRadius = 128;
// See-through rects this large (screen shades) are copied from a texture in software.
constexpr float kSolidArea = 512.0f * 512.0f;

// A white anti-aliased disc whose quarters are the corners of rounded panels. One per whole
// radius, so that corners are copied unscaled: the software renderer scales blended copies
// through a temporary surface.
std::shared_ptr<Sprite> CornerDisc(int radius) {
  static std::map<int, std::shared_ptr<Sprite>> discs;
  auto& disc = discs[radius];
  if (disc) return disc;
  disc = Sprite::Make("UiCornerDisc", [radius] {
    Bitmap bitmap(2 * radius, 2 * radius);
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
        float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
        bitmap.Set(x, y, Rgba{255, 255, 255, static_cast<uint8_t>(cover * 255.0f + 0.5f)});
      }
    }
    return bitmap;
  });
  return disc;
}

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
  if (sprite) {
    DrawSprite(renderer, space.rect);
    return;
  }
  Cut cut = FillCut(space.rect, amount, fillMethod);
  DrawPanel(renderer, cut.rect, cornerRadius * std::min(space.scale.x, space.scale.y));
}

SDL_FRect Image::Fitted(const SDL_FRect& rect, const TextureView& view) const {
  if (!preserveAspect) return rect;
  float scale = std::min(rect.w / view.width, rect.h / view.height);
  float w = view.width * scale, h = view.height * scale;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::DrawSprite(Renderer& renderer, SDL_FRect rect) {
  const TextureView* view = renderer.textures().Get(sprite);
  if (!view) return;
  Cut cut = FillCut(Fitted(rect, *view), std::clamp(fillAmount, 0.0f, 1.0f), fillMethod);
  SDL_Rect src{static_cast<int>(std::lround(cut.source.x * view->width)),
               static_cast<int>(std::lround(cut.source.y * view->height)),
               std::max(1, static_cast<int>(std::lround(cut.source.w * view->width))),
               std::max(1, static_cast<int>(std::lround(cut.source.h * view->height)))};
  view->Prepare(color);
  DrawCalls::Copy(renderer.sdl(), view->texture, &src, &cut.rect);
}

void Image::DrawPanel(Renderer& renderer, const SDL_FRect& rect, float radius) {
  SDL_Renderer* sdl = renderer.sdl();
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  int whole = std::min(static_cast<int>(std::lround(radius)), kMaxDiscRadius);
  const TextureView* disc = whole >= 1 ? renderer.textures().Get(CornerDisc(whole)) : nullptr;
  SDL_SetRenderDrawBlendMode(sdl, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
  if (!disc) {
    if (color.a < 255 && renderer.textures().software() && rect.w * rect.h >= kSolidArea) {
      const int w = static_cast<int>(std::lround(rect.w)),
                h = static_cast<int>(std::lround(rect.h));
      if (const TextureView* solid = renderer.textures().Solid(color, w, h)) {
        solid->Prepare(Rgba{255, 255, 255, 255});
        DrawCalls::Copy(sdl, solid->texture, nullptr, &rect);
        return;
      }
    }
    DrawCalls::FillRect(sdl, &rect);
    return;
  }
  // Three bands that do not overlap, so see-through panels stay even, and four corners.
  float r = radius >= kMaxDiscRadius ? radius : static_cast<float>(whole);
  SDL_FRect bands[3] = {{rect.x + r, rect.y, rect.w - 2 * r, rect.h},
                        {rect.x, rect.y + r, r, rect.h - 2 * r},
                        {rect.x + rect.w - r, rect.y + r, r, rect.h - 2 * r}};
  for (const SDL_FRect& band : bands) {
    // A pill or a disc leaves empty bands; drawn anyway they would show as hairlines.
    if (band.w >= 0.5f && band.h >= 0.5f) DrawCalls::FillRect(sdl, &band);
  }
  disc->Prepare(color);
  for (int corner = 0; corner < 4; ++corner) {
    int right = corner & 1, bottom = corner >> 1;
    SDL_Rect src{right * whole, bottom * whole, whole, whole};
    SDL_FRect dst{rect.x + right * (rect.w - r), rect.y + bottom * (rect.h - r), r, r};
    DrawCalls::Copy(sdl, disc->texture, &src, &dst);
  }
}

}  // namespace engine
