#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

// A ribbon through points given in world space, seen from above (depth is dropped). Width and
// colour go from their start values to their end values along the line. A texture runs along
// the line (u) and across it (v, 0 on the left of the direction of travel) and is tinted by
// the colour; without one the ribbon is plain colour.
class LineRenderer : public WorldGraphic {
 public:
  std::vector<glm::vec3> positions;
  float startWidth = 1.0f;  // world units
  float endWidth = 1.0f;
  Rgba startColor{255, 255, 255, 255};
  Rgba endColor{255, 255, 255, 255};
  std::shared_ptr<Sprite> texture;
  float textureRepeats = 1.0f;  // how many times the texture fits along the whole line
  float textureOffset = 0.0f;   // moves the texture along the line, in texture lengths
  // The part of the line that is drawn, from its start: 0..1 of its length.
  float visibleLength = 1.0f;
  bool additive = false;  // adds its light to what is under it

  void SetPositionCount(size_t count) { positions.resize(count, glm::vec3(0.0f)); }
  void SetPosition(size_t index, glm::vec3 position) {
    if (index < positions.size()) positions[index] = position;
  }
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Rgba start, Rgba end) { startColor = start, endColor = end; }

  void Draw(Renderer& renderer, const Camera& camera) override;

 private:
  // Where one point of the line is on the canvas.
  struct Station {
    glm::vec2 at;
    glm::vec2 side;      // towards the left edge, mitred at joints
    float along = 0.0f;  // canvas pixels from the start
  };
  // False when there is nothing to draw.
  bool Measure(const Camera& camera);
  float TextureU(float along) const;
  // One quad of segment `segment` from `from` to `to` canvas pixels along the line.
  void AddPiece(size_t segment, float from, float to, float pixelsPerUnit);

  // Reused every frame so that drawing allocates nothing.
  std::vector<Station> stations_;
  std::vector<glm::vec2> sides_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool textured_ = false;
  float offset_ = 0.0f;
};

}  // namespace engine
