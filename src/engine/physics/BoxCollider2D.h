#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` world units at scale 1, turning with the object about z.
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};

 private:
  ColliderShape ShapeFor(glm::vec2 lossyScale) const override;
};

}  // namespace engine
