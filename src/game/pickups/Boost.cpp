/*
 * Carries the boost shield through two phases, split by islerp: following the car, then flying
 * off. Awake tells RunState to speed up and schedules Expire, which restores the speed and starts
 * the second phase.
 */
#include "game/pickups/Boost.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/state/RunState.h"

namespace game {

// Awake schedules Expire by this name.
Boost::Boost() { Bind(method::Des, &Boost::Expire); }

void Boost::Awake() {
  run = engine::FindObjectOfType<RunState>();
  if (RunState* state = run.get()) state->SpeedingUp();
  target = engine::FindWithTag(tag::Player);
  Invoke(method::Des, PickupTable::Seconds(tpl::BoostP));
}

void Boost::Update() {
  if (!islerp) {
    if (target) transform().SetPosition(target->transform().position());
    return;
  }
  FlyOff();
}

void Boost::FlyOff() {
  if (engine::Time::Stopped()) return;
  // Per-frame easings: the shield swells and drifts away up the road.
  glm::vec3& scale = transform().localScale;
  // Closes a tenth of the gap each frame: 1.0 becomes 1.08.
  scale.x += (1.8f - scale.x) * 0.1f;
  scale.y += (1.8f - scale.y) * 0.1f;
  glm::vec3 at = transform().position();
  at.x += (0.0f - at.x) * 0.01f;
  at.y += (30.0f - at.y) * 0.01f;
  transform().SetPosition(at);
  // OffCol makes this happen once; past this height the shield no longer collides.
  if (!OffCol && at.y >= 2.5f) {
    OffCol = true;
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
}

void Boost::OnDestroy() {
  // Expire has already restored the speed, so it is not done twice.
  if (islerp) return;
  if (RunState* state = run.get()) state->SpeedingNormal();
}

void Boost::Expire() {
  if (RunState* state = run.get()) state->SpeedingNormal();
  islerp = true;
  // Leaves two seconds for the flight.
  engine::Destroy(&gameObject(), 2.0f);
}

}  // namespace game
