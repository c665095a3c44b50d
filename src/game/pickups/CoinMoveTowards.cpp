/*
 * Flies a collected coin to the object tagged CoinUpPos and counts it on contact. Start finds the
 * goal and the RunState, Update moves the coin, and the trigger reports it and destroys it.
 */
#include "game/pickups/CoinMoveTowards.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/state/RunState.h"

namespace game {

void CoinMoveTowards::Start() {
  target = engine::FindWithTag(tag::CoinUpPos);
  run = engine::FindObjectOfType<RunState>();
}

void CoinMoveTowards::Update() {
  engine::GameObject* goal = target.get();
  if (!goal) return;
  glm::vec3 at = transform().position();
  glm::vec3 to = goal->transform().position() - at;
  float distance = glm::length(to);
  float step = speed * engine::Time::deltaTime;
  // Lands exactly on the goal when the step would overshoot, which also keeps a zero distance out
  // of the division.
  transform().SetPosition(distance <= step ? goal->transform().position()
                                           : at + to / distance * step);
}

void CoinMoveTowards::OnTriggerEnter2D(engine::Collider2D& other) {
  if (counted_ || !other.gameObject().CompareTag(tag::CoinUpPos)) return;
  // Set before counting, so another trigger contact cannot count the same coin again.
  counted_ = true;
  if (RunState* state = run.get()) state->UpdatePlayCoins();
  engine::Destroy(&gameObject());
}

}  // namespace game
