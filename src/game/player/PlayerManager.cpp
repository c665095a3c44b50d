/*
 * Dresses the car from the saved upgrades in Awake, then finds its body and the RunState in Start.
 * Steering arrives through PlayerPosition as a sideways change, kept within the road's limits.
 * Things met arrive by two paths, trigger and particle, and both pass the car to the thing's
 * CarContact, whose effects reach the run state through the car. At game over the car is swapped
 * for an explosion and hidden.
 */
#include "game/player/PlayerManager.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/effects/PadRumble.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/CarContact.h"
#include "game/state/RunState.h"

namespace game {

void PlayerManager::Awake() {
  engine::SettingsStore& store = engine::Settings();
  if (store.GetString(key::IsSideWeaponUpgraded) == "Yes" && Pistols) Pistols->SetActive(true);
  if (store.GetString(key::IsTopGunUpgraded) == "Yes" && MachineGun) MachineGun->SetActive(true);
  // The armour piece shows from stored level 3 upward.
  if (store.GetInt(key::CurrentArmorUpgrade) > 2 && Armor) Armor->SetActive(true);
  const std::string paint = store.GetString(key::CurrentPaint);
  const std::pair<const char*, std::shared_ptr<engine::Sprite>> paints[] = {
      {"Paint1", Paint1Sprite},
      {"Paint2", Paint2Sprite},
      {"Paint3", Paint3Sprite},
      {"Paint4", Paint4Sprite}};
  for (const auto& [name, sprite] : paints) {
    // A saved paint that matches none of the four names leaves the image as it was.
    if (paint == name && CarImage) CarImage->sprite = sprite;
  }
}

void PlayerManager::Start() {
  rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
  run = engine::FindObjectOfType<RunState>();
}

glm::vec3 PlayerManager::Position() const { return transform().position(); }

// Adds a change to the car's x and clamps the result. Whatever goes past the edge is dropped: at
// 4.2 a change of +1 leaves the car there, and a following -1 brings it to 3.2 at once.
void PlayerManager::PlayerPosition(float position) {
  engine::Rigidbody2D* body = rb2d.get();
  if (!body) return;
  glm::vec2 at = body->position();
  if (at.x >= PlayerMaxLeft && at.x <= PlayerMaxRight) body->SetPosition({at.x + position, at.y});
  // The position is read again after each write, as the clamps must judge the moved car.
  at = body->position();
  if (at.x < PlayerMaxLeft) body->SetPosition({PlayerMaxLeft, at.y});
  at = body->position();
  if (at.x > PlayerMaxRight) body->SetPosition({PlayerMaxRight, at.y});
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
  // Touch lets hazards act, while the Collect used for particles below ignores them.
  if (auto* contact = other.gameObject().GetComponent<CarContact>()) contact->Touch(*this);
}

void PlayerManager::OnParticleCollision(engine::GameObject& other) {
  // A particle source counts once, however many of its particles hit in the same step.
  if (auto* contact = other.GetComponent<CarContact>()) contact->Collect(*this);
}

void PlayerManager::OnGameOverPlayer() {
  // The magnet is an object of its own, so hiding the car would leave it running until its timer
  // ends.
  if (auto* magnet = engine::FindObjectOfType<Magnet>()) engine::Destroy(&magnet->gameObject());
  if (auto* boost = engine::FindObjectOfType<Boost>()) engine::Destroy(&boost->gameObject());
  if (NoCollision) NoCollision->SetActive(false);
  glm::vec3 at = Position();
  engine::Instantiate(tpl::Explosion2, at);
  PadRumble::Kick(PadRumble::kExplosion);
  engine::Instantiate(tpl::ExplosionSfx, at + glm::vec3(0.0f, 1.0f, 0.0f));
  // The car is only deactivated, so references to it stay valid.
  if (engine::GameObject* car = engine::FindWithTag(tag::Player)) car->SetActive(false);
}

}  // namespace game
