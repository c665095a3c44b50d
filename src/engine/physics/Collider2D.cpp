/*
 * Turns a collider's enabling and disabling into a Box2D fixture made or destroyed, and tests a
 * turned box against that fixture directly.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() {
  live_ = true;
  ++lives_;
  // Without physics yet, only live_ is set; AddCollider attaches the fixture later.
  if (physics_) physics_->AttachFixture(*this);
}

void Collider2D::OnDisable() {
  live_ = false;
  if (physics_) physics_->DetachFixture(*this);
}

bool Collider2D::TouchesBox(glm::vec2 centre, glm::vec2 size, float angleDegrees) const {
  const glm::vec2 half = size * 0.5f;
  // The negated comparisons reject NaN sizes as well as zero and negative ones.
  if (!fixture_ || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
      !std::isfinite(angleDegrees) || !(half.x > 0.0f) || !(half.y > 0.0f) ||
      !std::isfinite(half.x) || !std::isfinite(half.y)) {
    return false;
  }
  const b2Transform where(b2Vec2(centre.x, centre.y), b2Rot(glm::radians(angleDegrees)));
  const float c = std::abs(where.q.c), s = std::abs(where.q.s);
  // Half extents of the upright box enclosing the turned one: halves 2 by 1 at 90 degrees give
  // about 1 by 2.
  const b2Vec2 reach(c * half.x + s * half.y, s * half.x + c * half.y);
  b2AABB bounds;
  bounds.lowerBound = where.p - reach;
  bounds.upperBound = where.p + reach;
  // Most candidates are far off: their boxes tell at once, before the exact test.
  if (!b2TestOverlap(bounds, fixture_->GetAABB(0))) return false;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  return b2TestOverlap(&box, 0, fixture_->GetShape(), 0, where,
                       fixture_->GetBody()->GetTransform());
}

}  // namespace engine
