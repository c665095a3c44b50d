/*
 * Scales a circle for Box2D: radius 0.5 at scale (2, -3) becomes 1.5, while the offset keeps the
 * sign.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::ShapeFor(glm::vec2 lossyScale) const {
  float scale = std::max(std::abs(lossyScale.x), std::abs(lossyScale.y));
  float r = std::abs(radius) * scale;
  return {true, offset * lossyScale, glm::vec2(r)};
}

}  // namespace engine
