#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/CanvasSize.h"

namespace engine {

namespace {

constexpr glm::vec2 kCanvasCentre{CanvasSize::kWidth * 0.5f, CanvasSize::kHeight * 0.5f};

}  // namespace

float Camera::PixelsPerUnit() const {
  // A size of zero or less would flip or collapse the view; a tiny one still draws.
  float halfHeight = orthographicSize > 1e-3f ? orthographicSize : 1e-3f;
  return CanvasSize::kHeight * 0.5f / halfHeight;
}

glm::vec2 Camera::HalfExtents() const { return kCanvasCentre / PixelsPerUnit(); }

glm::vec2 Camera::WorldToCanvas(glm::vec2 world) const {
  glm::vec2 offset = (world - glm::vec2(transform().position())) * PixelsPerUnit();
  return {kCanvasCentre.x + offset.x, kCanvasCentre.y - offset.y};
}

glm::vec2 Camera::CanvasToWorld(glm::vec2 canvas) const {
  glm::vec2 offset = glm::vec2(canvas.x - kCanvasCentre.x, kCanvasCentre.y - canvas.y);
  return glm::vec2(transform().position()) + offset / PixelsPerUnit();
}

}  // namespace engine
