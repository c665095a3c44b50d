#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/BulletTarget.h"

namespace game {

class BulletPooling;

// The zone beyond the far edge of the road that hands missed bullets back to their pools.
class RemoveBullet : public BulletTarget {
 public:
  engine::Ref<BulletPooling> bulletpooling;
  void Start() override;
  bool TakeBullet(engine::GameObject& bullet) override;
};

}  // namespace game
