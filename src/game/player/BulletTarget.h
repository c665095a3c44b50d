#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace game {

// What the player's bullets hit. They fly outside the physics and test their box against the
// few targets there are, each by the collider on its own object.
class BulletTarget : public engine::Behaviour {
 public:
  ~BulletTarget() override;

  // Every target there is, oldest first.
  static const std::vector<BulletTarget*>& All() { return all_; }
  // Those of them a bullet can touch now, in the same order.
  static void GatherTouchable(std::vector<BulletTarget*>& out);

  // True when the bullet is spent (back in its pool); false lets it fly on.
  virtual bool TakeBullet(engine::GameObject& bullet) = 0;
  // Null while the object has no collider. Found once: a collider lives as long as its object.
  const engine::Collider2D* Hitbox() {
    if (!hitbox_) FindHitbox();
    return hitbox_;
  }

 protected:
  BulletTarget();

 private:
  void FindHitbox();

  static inline std::vector<BulletTarget*> all_;
  const engine::Collider2D* hitbox_ = nullptr;
};

}  // namespace game
