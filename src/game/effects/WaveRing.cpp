#include "game/effects/WaveRing.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/EffectMath.h"

namespace game {

void WaveRing::Update() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  std::vector<glm::vec3>& v = renderer->mesh->vertices;
  const float count = static_cast<float>(v.size());
  const float inner = Lerp(0.0f, OutSize, InSize);
  // The strip's triangles use its first half, which this winds once round the ring.
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    const float angle = static_cast<float>(i) / count * 4.0f * 3.14159265f;
    const float c = std::cos(angle), s = std::sin(angle);
    v[i] = {c * inner, s * inner, 0.0f};
    v[i + 1] = {c * OutSize, s * OutSize, Height};
  }
}

}  // namespace game
