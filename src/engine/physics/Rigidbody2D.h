#pragma once

#include <glm/glm.hpp>

#include "engine/core/SteppedMotion.h"

class b2Body;

namespace engine {

class Physics2D;

// Moves its object by velocity each fixed step. Game code reads position() (the stepped one);
// a renderer may draw between previousPosition() and position().
class Rigidbody2D : public SteppedMotion {
 public:
  glm::vec2 velocity{0.0f};

  glm::vec2 position() const override { return position_; }
  glm::vec2 previousPosition() const override { return previous_; }

  // Both move the body and the transform at once. MovePosition keeps the drawn motion gliding
  // from the last step; SetPosition snaps, for teleports such as taking an object from a pool.
  void MovePosition(glm::vec2 position);
  void SetPosition(glm::vec2 position);

 private:
  friend class Physics2D;
  void Place(glm::vec2 position);

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  glm::vec2 position_{0.0f};
  glm::vec2 previous_{0.0f};
};

}  // namespace engine
