#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SteppedMotion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"

namespace engine {

glm::vec2 SpriteRenderer::DrawnPosition() const {
  glm::vec2 stepped(transform().position());
  auto* body = gameObject().GetComponent<SteppedMotion>();
  if (!body) return stepped;
  // Between its last two steps, so motion stays smooth when steps are fewer than frames.
  glm::vec2 offset =
      (body->previousPosition() - body->position()) * (1.0f - Time::fixedStepFraction);
  return stepped + offset;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (!sprite || color.a == 0) return;
  const TextureView* view = renderer.textures().Get(sprite);
  if (!view) return;
  const Transform& t = transform();
  glm::vec3 scale = t.lossyScale();
  glm::vec2 units = size ? *size : sprite->size();
  float ppu = camera.PixelsPerUnit();
  Placement place;
  place.w = units.x * std::abs(scale.x) * ppu;
  place.h = units.y * std::abs(scale.y) * ppu;
  if (place.w <= 0.0f || place.h <= 0.0f) return;
  place.mirrorX = flipX != (scale.x < 0);
  place.mirrorY = flipY != (scale.y < 0);
  // Mirroring happens about the pivot, so the pivot moves to the other side of the image.
  glm::vec2 p = sprite->pivot();
  place.pivot = {(place.mirrorX ? 1.0f - p.x : p.x) * place.w,
                 (place.mirrorY ? p.y : 1.0f - p.y) * place.h};
  place.at = camera.WorldToCanvas(DrawnPosition());
  place.degrees = t.angleZ();
  bool turned = place.mirrorX || place.mirrorY || std::abs(place.degrees) >= 0.01f;
  if (!turned) {
    SDL_FRect dst{place.at.x - place.pivot.x, place.at.y - place.pivot.y, place.w, place.h};
    view->Prepare(color, additive);
    DrawCalls::Copy(renderer.sdl(), view->texture, nullptr, &dst);
  } else if (renderer.textures().software()) {
    DrawTurnedInSoftware(renderer, place, *view);
  } else {
    DrawTurned(renderer, place, *view);
  }
}

void SpriteRenderer::DrawTurned(Renderer& renderer, const Placement& place,
                                const TextureView& view) const {
  SDL_FRect dst{place.at.x - place.pivot.x, place.at.y - place.pivot.y, place.w, place.h};
  int flip = (place.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (place.mirrorY ? SDL_FLIP_VERTICAL : 0);
  SDL_FPoint centre{place.pivot.x, place.pivot.y};
  view.Prepare(color, additive);
  // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
  DrawCalls::CopyEx(renderer.sdl(), view.texture, nullptr, &dst, -place.degrees, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SpriteRenderer::DrawTurnedInSoftware(Renderer& renderer, const Placement& place,
                                          const TextureView& plain) const {
  int degrees = static_cast<int>(std::lround(place.degrees));
  const TextureView* view =
      renderer.textures().Turned(sprite, degrees, place.mirrorX, place.mirrorY);
  if (!view) return;
  // The turned texture is centred on the image's centre; find where the turn moved it to, seen
  // from the pivot (canvas y points down, so counter-clockwise is a negative screen angle).
  glm::vec2 fromPivot(place.w * 0.5f - place.pivot.x, place.h * 0.5f - place.pivot.y);
  float a = glm::radians(static_cast<float>(degrees));
  glm::vec2 moved(fromPivot.x * std::cos(a) + fromPivot.y * std::sin(a),
                  -fromPivot.x * std::sin(a) + fromPivot.y * std::cos(a));
  glm::vec2 centre = place.at + moved;
  glm::vec2 zoom(place.w / plain.width, place.h / plain.height);
  float w = view->width * zoom.x, h = view->height * zoom.y;
  SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  view->Prepare(color, additive);
  DrawCalls::Copy(renderer.sdl(), view->texture, nullptr, &dst);
}

}  // namespace engine
