#include "game/enemies/BossMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Stops as fractions of the reach: a sweep that never lingers on one side.
constexpr float kStops[] = {0.0f, 0.7f, -0.35f, 1.0f, 0.35f, -1.0f, -0.7f, 0.35f};
constexpr int kStopCount = sizeof(kStops) / sizeof(kStops[0]);

float Approach(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void BossMovement::OnEnable() {
  transform().SetPosition({kStops[0] * reach, kEntryY, 0.0f});
  stop_ = 0;
  waited_ = 0.0f;
  clock_ = 0.0f;
}

void BossMovement::Update() {
  const float dt = engine::Time::deltaTime;
  glm::vec3 at = transform().position();
  if (at.y > stationY) {
    at.y = Approach(at.y, stationY, entrySpeed * dt);  // still rolling in
  } else if (style == Style::kAcrossLanes) {
    WorkAcross(at, dt);
  } else {
    Hover(at, dt);
  }
  transform().SetPosition(at);
}

void BossMovement::WorkAcross(glm::vec3& at, float dt) {
  const float target = kStops[stop_] * reach;
  if (at.x != target) {
    at.x = Approach(at.x, target, sideSpeed * dt);
    return;
  }
  waited_ += dt;
  if (waited_ < pause) return;
  waited_ = 0.0f;
  stop_ = (stop_ + 1) % kStopCount;
}

void BossMovement::Hover(glm::vec3& at, float dt) {
  clock_ += dt;
  // Two slow waves make a drift that does not repeat in an obvious rhythm.
  at.x = reach * (0.75f * std::sin(clock_ * 0.55f) + 0.25f * std::sin(clock_ * 1.3f));
  at.y = stationY + 0.35f * std::sin(clock_ * 1.7f);
}

}  // namespace game
