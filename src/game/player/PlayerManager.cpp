#include "game/player/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Api.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"
#include "game/effects/ScreenShake.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/state/RunState.h"

namespace game {

void PlayerManager::Awake() {
  engine::SettingsStore& store = engine::Settings();
  if (store.GetString(key::IsSideWeaponUpgraded) == "Yes" && Pistols) Pistols->SetActive(true);
  if (store.GetString(key::IsTopGunUpgraded) == "Yes" && MachineGun) MachineGun->SetActive(true);
  if (store.GetInt(key::CurrentArmorUpgrade) > 2 && Armor) Armor->SetActive(true);
  const std::string paint = store.GetString(key::CurrentPaint);
  const std::pair<const char*, std::shared_ptr<engine::Sprite>> paints[] = {
      {"Paint1", Paint1Sprite},
      {"Paint2", Paint2Sprite},
      {"Paint3", Paint3Sprite},
      {"Paint4", Paint4Sprite}};
  for (const auto& [name, sprite] : paints) {
    if (paint == name && CarImage) CarImage->sprite = sprite;
  }
}

void PlayerManager::Start() {
  rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
  run = engine::FindObjectOfType<RunState>();
}

glm::vec3 PlayerManager::Position() const { return transform().position(); }

void PlayerManager::PlayerPosition(float position) {
  engine::Rigidbody2D* body = rb2d.get();
  if (!body) return;
  glm::vec2 at = body->position();
  if (at.x >= PlayerMaxLeft && at.x <= PlayerMaxRight) body->SetPosition({at.x + position, at.y});
  at = body->position();
  if (at.x < PlayerMaxLeft) body->SetPosition({PlayerMaxLeft, at.y});
  at = body->position();
  if (at.x > PlayerMaxRight) body->SetPosition({PlayerMaxRight, at.y});
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& thing = other.gameObject();
  RunState* state = run.get();
  const bool boosting = GameManager::session.BoostIsOn;
  const bool hazard = thing.CompareTag(tag::Missile) || thing.CompareTag(tag::BigBullet) ||
                      thing.CompareTag(tag::Hurdle);
  if (hazard && !boosting) ScreenShake::Kick(ScreenShake::kBigHit);
  if (thing.CompareTag(tag::Missile)) {
    if (!boosting && state) state->UpdateHealth(RunState::FullArmour());
    engine::Destroy(&thing);
  } else if (thing.CompareTag(tag::BigBullet)) {
    if (!boosting && state) state->UpdateHealth(2);
    thing.SetActive(false);
  } else if (thing.CompareTag(tag::Hurdle)) {
    if (boosting) {
      engine::Destroy(&thing);
    } else if (state) {
      state->UpdateHealth(RunState::FullArmour());
    }
  } else if (thing.activeInHierarchy() && Collect(thing)) {
    Remove(thing);
  }
}

void PlayerManager::OnParticleCollision(engine::GameObject& other) {
  // A particle source counts once, however many of its particles hit in the same step.
  if (other.activeInHierarchy() && Collect(other)) Remove(other);
}

void PlayerManager::Remove(engine::GameObject& pickup) {
  // Hidden at once, so that further hits within this step find nothing to collect.
  pickup.SetActive(false);
  engine::Destroy(&pickup);
}

bool PlayerManager::Collect(engine::GameObject& pickup) {
  RunState* state = run.get();
  if (pickup.CompareTag(tag::CoinsP)) {
    engine::Log::Debug("Add One Coin");
    if (state) state->UpdatePlayCoins();
  } else if (pickup.CompareTag(tag::DiamondP)) {
    engine::Log::Debug("Add One Diamond");
    // A diamond goes straight into the player's balance.
    engine::SettingsStore& store = engine::Settings();
    store.SetInt(key::TotalDiamonds, SaturatingAdd(store.GetInt(key::TotalDiamonds), 1));
  } else if (pickup.CompareTag(tag::DoubleBulletP)) {
    if (auto* steering = engine::FindObjectOfType<PlayerSliderMovement>()) {
      steering->StopCoroutine(method::BulletShootsCo);
      steering->StartCoroutine(method::BulletShootsCo);
    }
  } else if (pickup.CompareTag(tag::TwoX)) {
    if (state) {
      state->StopCoroutine(method::TwoXCo);
      state->StartCoroutine(method::TwoXCo);
    }
  } else if (pickup.CompareTag(tag::MagnetP)) {
    MagnetRule();
  } else if (pickup.CompareTag(tag::BoostP)) {
    BoostRule();
  } else if (pickup.CompareTag(tag::HealthP)) {
    if (state) state->UpdateHealth(-RunState::FullArmour());
  } else {
    return false;
  }
  // A coin has the coin counter's blip; anything else collected sounds a power-up.
  if (!pickup.CompareTag(tag::CoinsP)) engine::Instantiate(tpl::PickupSfx, Position());
  return true;
}

void PlayerManager::MagnetRule() {
  if (auto* magnet = engine::FindObjectOfType<Magnet>()) {
    magnet->CancelInvoke(method::Des);
    magnet->Invoke(method::Des, float(TrackCounter(key::CurrentMagnetPickupUpgrade)));
    return;
  }
  engine::Instantiate(tpl::Magnet, Position());
}

void PlayerManager::BoostRule() {
  // A boost picked up while one runs is used up for nothing.
  if (engine::FindObjectOfType<Boost>()) return;
  engine::Instantiate(tpl::Boost, Position());
}

void PlayerManager::OnGameOverPlayer() {
  if (auto* magnet = engine::FindObjectOfType<Magnet>()) engine::Destroy(&magnet->gameObject());
  if (auto* boost = engine::FindObjectOfType<Boost>()) engine::Destroy(&boost->gameObject());
  if (NoCollision) NoCollision->SetActive(false);
  glm::vec3 at = Position();
  engine::Instantiate(tpl::Explosion2, at);
  engine::Instantiate(tpl::ExplosionSfx, at + glm::vec3(0.0f, 1.0f, 0.0f));
  if (engine::GameObject* car = engine::FindWithTag(tag::Player)) car->SetActive(false);
}

}  // namespace game
