/*
 * Scales a box's offset and size for Box2D; abs keeps half extents positive under a mirrored
 * scale.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

ColliderShape BoxCollider2D::ShapeFor(glm::vec2 lossyScale) const {
  return {false, offset * lossyScale, glm::abs(size * lossyScale) * 0.5f};
}

}  // namespace engine
