#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// A barrier standing in one lane. It creeps down the road; once it leaves the view it frees its
// lane for the traffic and goes away.
class Hurdles : public engine::Behaviour {
 public:
  static constexpr float kDestroyDelay = 0.5f;

  float Speed = -5.0f;
  float BottomOffscreenSpeed = -7.0f;
  engine::Ref<engine::Rigidbody2D> rb;

  Hurdles();
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ClearLane();
};

}  // namespace game
