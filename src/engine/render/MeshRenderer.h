#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

// Draws a mesh through its object's transform, seen from above: depth is dropped. The texture
// is tinted by color; without one the triangles are plain color. Texture coordinates are held
// to 0..1 (the texture does not repeat); triangles with an index outside the mesh are skipped.
class MeshRenderer : public WorldGraphic {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Sprite> texture;
  Rgba color{255, 255, 255, 255};
  bool additive = false;  // adds its light to what is under it

  void Draw(Renderer& renderer, const Camera& camera) override;

 private:
  // Reused every frame so that drawing allocates nothing.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
