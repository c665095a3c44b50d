/*
 * Runs an endless strike loop as a coroutine: wait, warn above the car, then launch at the column
 * the car is in. The wait comes from the distance covered when it begins, and the car's position
 * is read afresh at each step.
 */
#include "game/enemies/MissileShooting.h"

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/state/RunState.h"

namespace game {

MissileShooting::MissileShooting() { Bind(method::FireMissile, &MissileShooting::FireMissile); }

void MissileShooting::Start() {
  run = engine::FindObjectOfType<RunState>();
  // Without a stored "No" the strikes wait for a call to StartShootingMissile.
  if (engine::Settings().GetString(key::IsPlayTutorial) == "No") StartShootingMissile();
  Player = engine::FindWithTag(tag::Player);
}

void MissileShooting::StartShootingMissile() { StartCoroutine(method::FireMissile); }

// The default rate of 10 gives waits of 8, 7, 6, 5 and 4 seconds. The rate has to stay above 6 for
// the last one to be a real wait.
int MissileShooting::WaitFor(float d) const {
  if (d <= 1000.0f) return MissileFireRate - 2;
  if (d <= 1500.0f) return MissileFireRate - 3;
  if (d <= 2000.0f) return MissileFireRate - 4;
  if (d <= 2500.0f) return MissileFireRate - 5;
  return MissileFireRate - 6;
}

void MissileShooting::OnDisable() {
  if (warning_) engine::Destroy(warning_.get());
}

float MissileShooting::PlayerX() const {
  // The car may be found only once it is shown.
  engine::GameObject* car = Player.get();
  return car ? car->transform().position().x : 0.0f;
}

engine::Routine MissileShooting::FireMissile() {
  for (;;) {
    RunState* state = run.get();
    co_await engine::WaitForSeconds{double(WaitFor(state ? state->DistanceCovered() : 0.0f))};
    if (!Player) Player = engine::FindWithTag(tag::Player);
    // A boost skips this strike, and a full new wait follows.
    if (GameManager::session.BoostIsOn) continue;
    warning_ = engine::Instantiate(tpl::MissileWarning, {PlayerX(), 7.0f, 0.0f});
    float countdown = 1.0f;
    while (countdown >= 0.0f) {
      co_await engine::WaitForSeconds{0.05};
      if (warning_) warning_->transform().SetPosition({PlayerX(), 7.0f, 0.0f});
      countdown -= 0.1f;
    }
    if (warning_) warning_->transform().SetPosition({PlayerX(), 7.0f, 0.0f});
    // The column is fixed here, so moving aside afterwards can dodge the missile.
    engine::Instantiate(tpl::MissileLine, {PlayerX(), 0.0f, 0.0f});
    engine::Instantiate(tpl::Missile, {PlayerX(), 15.0f, 0.0f});
    if (warning_) engine::Destroy(warning_.get());
  }
}

}  // namespace game
