/*
 * Draws a light as an additive, tinted glow sprite centred on the object. One white disc texture
 * serves every light; colour, strength and size are applied at draw time.
 */
#include "engine/render/PointLight.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr int kGlowSize = 64;

// White, fading from the centre to nothing at the edge of the disc.
std::shared_ptr<Sprite> Glow() {
  // Built on the first call and kept for the rest of the run, so later draws reuse the same
  // sprite.
  static std::shared_ptr<Sprite> glow = Sprite::Make("PointLightGlow", [] {
    Bitmap bitmap(kGlowSize, kGlowSize);
    const float half = kGlowSize * 0.5f;
    for (int y = 0; y < kGlowSize; ++y) {
      for (int x = 0; x < kGlowSize; ++x) {
        // Distance from the pixel's centre, scaled so the disc's edge is 1. Corners exceed 1 and
        // are clamped to zero below.
        float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
        float fall = std::max(0.0f, 1.0f - d);
        // Squaring softens the falloff: halfway out, 0.5 becomes 0.25, giving alpha 63.
        bitmap.Set(x, y, Rgba{255, 255, 255, static_cast<uint8_t>(fall * fall * 255.0f)});
      }
    }
    return bitmap;
  });
  return glow;
}

}  // namespace

void PointLight::Draw(Renderer& renderer, const Camera& camera) {
  // Intensity above 1 adds no further brightness.
  const float strength = std::clamp(intensity, 0.0f, 1.0f) * (color.a / 255.0f);
  if (!(strength > 0.0f) || !(range > 0.0f)) return;
  const TextureView* view = renderer.textures().Get(Glow());
  if (!view) return;
  // Range is the glow's radius in world units, hence the doubling.
  const float side = 2.0f * range * camera.PixelsPerUnit();
  glm::vec2 at = camera.WorldToCanvas(glm::vec2(transform().position()));
  SDL_FRect dst{at.x - side * 0.5f, at.y - side * 0.5f, side, side};
  view->Prepare(Rgba{color.r, color.g, color.b, static_cast<uint8_t>(strength * 255.0f + 0.5f)},
                true);
  DrawCalls::Copy(renderer.sdl(), view->texture, nullptr, &dst);
}

}  // namespace engine
