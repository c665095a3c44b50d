#include "game/player/CarContact.h"

#include "engine/core/Log.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/StoredInt.h"
#include "game/effects/PadRumble.h"
#include "game/effects/ScreenShake.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/state/RunState.h"

namespace game {

namespace {

using engine::GameObject;
using Kind = CarContact::Kind;

// A hazard's armour loss, unless a boost shields the car.
void Hit(PlayerManager& car, int armour) {
  if (GameManager::session.BoostIsOn) return;
  ScreenShake::Kick(ScreenShake::kBigHit);
  if (RunState* state = car.run.get()) state->UpdateHealth(armour);
}

void Missile(PlayerManager& car, GameObject& missile) {
  // Felt also when the boost shrugs it off.
  PadRumble::Kick(PadRumble::kStrike);
  Hit(car, RunState::FullArmour());
  engine::Destroy(&missile);
}

void BigBullet(PlayerManager& car, GameObject& shot) {
  Hit(car, 2);
  shot.SetActive(false);
}

void Hurdle(PlayerManager& car, GameObject& hurdle) {
  // A boost rams it out of the way.
  if (GameManager::session.BoostIsOn) {
    engine::Destroy(&hurdle);
    return;
  }
  Hit(car, RunState::FullArmour());
}

void Coins(PlayerManager& car, GameObject&) {
  engine::Log::Debug("Add One Coin");
  if (RunState* state = car.run.get()) state->UpdatePlayCoins();
}

void DoubleBullets(PlayerManager&, GameObject&) {
  if (auto* steering = engine::FindObjectOfType<PlayerSliderMovement>()) {
    steering->StopCoroutine(method::BulletShootsCo);
    steering->StartCoroutine(method::BulletShootsCo);
  }
}

void TwoX(PlayerManager& car, GameObject&) {
  if (RunState* state = car.run.get()) {
    state->StopCoroutine(method::TwoXCo);
    state->StartCoroutine(method::TwoXCo);
  }
}

void TakeMagnet(PlayerManager& car, GameObject&) {
  // A magnet taken while one runs keeps that one on, for the upgrade's counter from now.
  if (auto* magnet = engine::FindObjectOfType<Magnet>()) {
    magnet->CancelInvoke(method::Des);
    magnet->Invoke(method::Des, float(TrackCounter(key::CurrentMagnetPickupUpgrade)));
    return;
  }
  engine::Instantiate(tpl::Magnet, car.transform().position());
}

void TakeBoost(PlayerManager& car, GameObject&) {
  // A boost picked up while one runs is used up for nothing.
  if (engine::FindObjectOfType<Boost>()) return;
  engine::Instantiate(tpl::Boost, car.transform().position());
}

void Health(PlayerManager& car, GameObject&) {
  if (RunState* state = car.run.get()) state->UpdateHealth(-RunState::FullArmour());
}

struct Known {
  const char* tag;
  Kind kind;
  CarContact::Effect effect;
};

// What meeting each thing does, by its tag; a pickup's tag is its name in PickupTable.
constexpr Known kKnown[] = {
    {tag::Missile, Kind::kHazard, &Missile},
    {tag::BigBullet, Kind::kHazard, &BigBullet},
    {tag::Hurdle, Kind::kHazard, &Hurdle},
    {tag::CoinsP, Kind::kCoin, &Coins},
    {tag::DoubleBulletP, Kind::kPowerUp, &DoubleBullets},
    {tag::TwoX, Kind::kPowerUp, &TwoX},
    {tag::MagnetP, Kind::kPowerUp, &TakeMagnet},
    {tag::BoostP, Kind::kPowerUp, &TakeBoost},
    {tag::HealthP, Kind::kPowerUp, &Health},
};

}  // namespace

void CarContact::Attach(GameObject& thing) {
  for (const Known& known : kKnown) {
    if (!thing.CompareTag(known.tag)) continue;
    auto* contact = thing.AddComponent<CarContact>();
    contact->kind = known.kind;
    contact->effect = known.effect;
    return;
  }
}

void CarContact::Touch(PlayerManager& car) {
  if (kind == Kind::kHazard) {
    effect(car, gameObject());
  } else {
    Collect(car);
  }
}

void CarContact::Collect(PlayerManager& car) {
  GameObject& thing = gameObject();
  if (kind == Kind::kHazard || !thing.activeInHierarchy()) return;
  effect(car, thing);
  // A coin has the coin counter's blip; anything else collected sounds a power-up.
  if (kind == Kind::kPowerUp) engine::Instantiate(tpl::PickupSfx, car.transform().position());
  // Hidden at once, so that further hits within this step find nothing to collect.
  thing.SetActive(false);
  engine::Destroy(&thing);
}

}  // namespace game
