#include "game/effects/HitFlash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void HitFlash::Awake() {
  body_ = gameObject().GetComponent<engine::SpriteRenderer>();
  engine::GameObject* glow = gameObject().world().CreateObject("HitGlow", &gameObject());
  // Just over the body it copies; the health bar, drawn higher, stays on top.
  glow_ = glow->AddComponent<engine::SpriteRenderer>(nullptr, body_ ? body_->sortingOrder : 0);
  glow_->additive = true;
  glow_->SetEnabled(false);
}

void HitFlash::OnDisable() {
  left_ = 0.0f;
  if (glow_) glow_->SetEnabled(false);
}

void HitFlash::Flash() {
  engine::SpriteRenderer* body = body_.get();
  engine::SpriteRenderer* glow = glow_.get();
  if (!body || !glow) return;
  glow->sprite = body->sprite;
  glow->size = body->size;
  glow->SetEnabled(true);
  left_ = kLength;
  glow->color.a = kBrightest;
}

void HitFlash::LateUpdate() {
  engine::SpriteRenderer* glow = glow_.get();
  engine::SpriteRenderer* body = body_.get();
  if (!glow || !body || !glow->enabled()) return;
  left_ -= engine::Time::deltaTime;
  if (left_ <= 0.0f) {
    glow->SetEnabled(false);
    return;
  }
  glow->color.a = static_cast<uint8_t>(kBrightest * std::clamp(left_ / kLength, 0.0f, 1.0f));
  // The body is drawn between its last two steps; the glow has no body of its own to follow.
  const glm::vec2 lag = body->DrawnPosition() - glm::vec2(transform().position());
  glow->transform().localPosition = glm::vec3(lag, 0.0f);
}

}  // namespace game
