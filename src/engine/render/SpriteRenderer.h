#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

// Draws a sprite at its transform: the sprite's pivot on the position, turned by angleZ and
// sized by lossyScale (a negative scale mirrors).
class SpriteRenderer : public WorldGraphic {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> image, int order = 0) : sprite(std::move(image)) {
    sortingOrder = order;
  }

  std::shared_ptr<Sprite> sprite;
  Rgba color{255, 255, 255, 255};  // multiplies the sprite's pixels
  bool flipX = false;
  bool flipY = false;
  std::optional<glm::vec2> size;  // world units, instead of the sprite's own size
  bool additive = false;          // adds its light to what is under it: glows, flashes

  void Draw(Renderer& renderer, const Camera& camera) override;
  // Where it is drawn: its position, or for a body, between its last two stepped positions.
  glm::vec2 DrawnPosition() const;

 private:
  // Where the image goes on the canvas before turning.
  struct Placement {
    glm::vec2 at;     // the transform's position
    glm::vec2 pivot;  // from the image's top-left corner, canvas pixels
    float w = 0, h = 0;
    float degrees = 0;  // counter-clockwise
    bool mirrorX = false, mirrorY = false;
  };
  void DrawTurned(Renderer& renderer, const Placement& place, const TextureView& view) const;
  // The software renderer turns textures slowly; it draws pre-turned copies instead.
  void DrawTurnedInSoftware(Renderer& renderer, const Placement& place,
                            const TextureView& plain) const;
};

}  // namespace engine
