#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RunState;

// A coin that flies to the HUD's coin counter and is counted when it arrives.
class CoinMoveTowards : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float speed = 18.0f;  // world units per second
  engine::Ref<RunState> run;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool counted_ = false;
};

}  // namespace game
