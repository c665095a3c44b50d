#include "game/enemies/BossShot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/player/MoveBullet.h"

namespace game {

void BossShot::OnEnable() {
  engine::GameObject* car = engine::FindWithTag(tag::Player);
  if (!aimAtPlayer || !car) return;
  const glm::vec3 from = transform().position();
  const glm::vec3 to = car->transform().position();
  // Degrees off straight down, towards the car.
  float off = glm::degrees(std::atan2(to.x - from.x, std::max(from.y - to.y, 0.1f)));
  off = std::clamp(off, -maxAimDegrees, maxAimDegrees);
  // Heading down means its up axis points down when it flies forwards, up when backwards.
  auto* motor = gameObject().GetComponent<MoveBullet>();
  const float base = motor && motor->BulletSpeed < 0.0f ? 0.0f : 180.0f;
  transform().SetRotation(glm::angleAxis(glm::radians(base + off), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void BossShot::FixedUpdate() {
  const glm::vec3 at = transform().position();
  if (at.y < kGoneBelowY || std::abs(at.x) > kGoneBesideX) gameObject().SetActive(false);
}

}  // namespace game
