#include "game/effects/StripMeshBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void StripMeshBuilder::Start() {
  const int split = std::clamp(SplitMesh, 1, kMaxSplit);
  mesh = std::make_shared<engine::Mesh>();
  mesh->name = "MyLineMesh";
  // Twice the vertex pairs the triangles use: the ring made of it winds round over the first
  // half.
  for (int i = 0; i <= 4 * split - 2; i += 2) {
    const float x = i / 2.0f;
    mesh->vertices.push_back({-0.5f, x, 0.0f});
    mesh->vertices.push_back({0.5f, x, 0.0f});
    mesh->uv.push_back({x / split, 0.0f});
    mesh->uv.push_back({x / split, 1.0f});
  }
  for (int c = 0; c < 2 * split; c += 2) {
    mesh->triangles.insert(mesh->triangles.end(), {c, c + 2, c + 1, c + 2, c + 3, c + 1});
  }
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->mesh = mesh;
}

}  // namespace game
