#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Lights its object's picture up for a moment, for a hit that does not kill: a copy of the
// picture added over it, fading out in a few frames. Looks only.
class HitFlash : public engine::Behaviour {
 public:
  static constexpr float kLength = 0.1f;  // game seconds
  static constexpr uint8_t kBrightest = 190;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Flash();

 private:
  engine::Ref<engine::SpriteRenderer> body_;
  engine::Ref<engine::SpriteRenderer> glow_;
  float left_ = 0.0f;
};

}  // namespace game
