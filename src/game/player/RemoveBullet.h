#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BulletPooling;

// The zone beyond the far edge of the road that hands missed bullets back to their pools.
class RemoveBullet : public engine::Behaviour {
 public:
  engine::Ref<BulletPooling> bulletpooling;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
