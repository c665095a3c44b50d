#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; a non-uniform scale grows it by the larger of the two factors.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  ColliderShape ShapeFor(glm::vec2 lossyScale) const override;
};

}  // namespace engine
