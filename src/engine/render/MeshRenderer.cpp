/*
 * Projects a mesh's vertices through its object's transform and the camera, filters its triangles,
 * and submits the result as one textured or plain batch.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

void MeshRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (!mesh || mesh->vertices.empty() || color.a == 0) return;
  const TextureView* view = texture ? renderer.textures().Get(texture) : nullptr;
  // A texture that cannot be fetched hides the mesh instead of showing it untextured.
  if (texture && !view) return;
  const glm::mat4 toWorld = transform().LocalToWorld();
  // Coordinates count only when there is one per vertex; otherwise each vertex takes the corner
  // (0, 0).
  const bool hasUv = mesh->uv.size() == mesh->vertices.size();
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  vertices_.clear();
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    glm::vec2 at = camera.WorldToCanvas(glm::vec2(toWorld * glm::vec4(mesh->vertices[i], 1.0f)));
    // The renderer refuses the whole mesh for one coordinate outside the texture.
    glm::vec2 uv = hasUv ? glm::clamp(mesh->uv[i], 0.0f, 1.0f) : glm::vec2(0.0f);
    vertices_.push_back({{at.x, at.y}, tint, {uv.x, uv.y}});
  }
  indices_.clear();
  const int count = static_cast<int>(vertices_.size());
  const auto& t = mesh->triangles;
  // One or two leftover indices at the end are ignored. Vertices keep their positions in the list,
  // so the mesh's indices can be copied unchanged.
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    bool inside = true;
    for (size_t k = i; k < i + 3; ++k) inside = inside && t[k] >= 0 && t[k] < count;
    if (inside) indices_.insert(indices_.end(), t.begin() + i, t.begin() + i + 3);
  }
  renderer.DrawGeometry(view, additive, vertices_, indices_);
}

}  // namespace engine
