// A traffic vehicle's life: its speed for the distance, the damage each projectile does, its kill
// with blast, score popup, drops and rumble, and handing its lane back to the spawner.

#include "game/enemies/EnemyVehicle.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/effects/HitFlash.h"
#include "game/effects/PadRumble.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/state/RunState.h"

namespace game {

namespace {

// Damage of a regular bullet and the health added, by "CurrentMainWeaponUpgrade".
struct WeaponStep {
  // Subtracted from bulletshits for each regular bullet, once Start has copied it into Detucted.
  float damage;
  float extraHealth;
};

// Upgrades 2 to 11 pick steps 0 to 9, so upgrade 4 gives damage 2 and 3 extra health. Outside that
// range the empty result makes Start leave the vehicle's own values alone.
std::optional<WeaponStep> ForUpgrade(int upgrade) {
  static const WeaponStep steps[] = {{1, 0}, {1.5f, 2}, {2, 3},    {2.5f, 4}, {1.5f, 5},
                                     {2, 6}, {2.5f, 7}, {1.5f, 8}, {2, 9},    {2.5f, 10}};
  if (upgrade < 2 || upgrade > 11) return std::nullopt;
  return steps[upgrade - 2];
}

// Driving down is negative, so taking more away makes the vehicle faster: a base of -5 becomes -8
// at distance 1500 and -11 beyond 4000. Each limit belongs to the slower band, so exactly 1000
// still gives the base.
float SpeedForDistance(float base, float d) {
  if (d <= 1000.0f) return base;
  if (d <= 2000.0f) return base - 3.0f;
  if (d <= 3000.0f) return base - 4.0f;
  if (d <= 4000.0f) return base - 5.0f;
  return base - 6.0f;
}

}  // namespace

// Invoke, StartCoroutine and their cancelling calls know these methods by name, so a method
// started that way needs its binding here.
EnemyVehicle::EnemyVehicle() {
  Bind(method::DestroyMe, &EnemyVehicle::DestroyMe);
  Bind(method::AdjustSpeed, &EnemyVehicle::AdjustSpeed);
  Bind(method::GenerateCoins, &EnemyVehicle::GenerateCoins);
}

// Integer division puts the drones in pairs: 1 and 2 do 2 damage, 3 and 4 do 3, and so on up to 6
// for 9 and 10. Other numbers do none.
float EnemyVehicle::DroneDamage(int drone) {
  if (drone < 1 || drone > 10) return 0.0f;
  return float((drone + 1) / 2 + 1);
}

// Both Start and ResetAt call this, so whichever runs first finds the parts. References already
// filled are kept.
void EnemyVehicle::FindParts() {
  if (!run) run = engine::FindObjectOfType<RunState>();
  if (!spriterenderer) spriterenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!boxcollider2d) boxcollider2d = gameObject().GetComponent<engine::BoxCollider2D>();
  if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void EnemyVehicle::Start() {
  FindParts();
  if (auto step = ForUpgrade(engine::Settings().GetInt(key::CurrentMainWeaponUpgrade))) {
    Detucted = step->damage;
    // Raises the full health that ResetAt copies into bulletshits and Hit divides by. It adds to
    // the field, so running it twice would count the bonus twice.
    DestroyMeAfterBullets += step->extraHealth;
  }
}

void EnemyVehicle::FixedUpdate() {
  // Written at every physics step, so a new value in speed takes effect at the next one without
  // touching the body elsewhere.
  if (engine::Rigidbody2D* body = rb.get()) body->velocity = {0.0f, speed};
}

// Starts a new life for a pooled vehicle. The order matters for speed: first the distance step,
// then the boost speed in its place, and last the random spread around whichever of them holds.
void EnemyVehicle::ResetAt(float x, float y) {
  FindParts();
  RunState* state = run.get();
  speed = SpeedForDistance(Speed, state ? state->DistanceCovered() : 0.0f);
  if (GameManager::session.BoostIsOn) Boosting();
  if (VehicleLifeBar) VehicleLifeBar->SetActive(false);
  SetFill(1.0f);
  bulletshits = DestroyMeAfterBullets;
  // A spread of one unit either way: -8 ends between -9 and -7, and the boost's -30 between -31
  // and -29.
  speed = engine::Rand().Range(speed - 1.0f, speed + 1.0f);
  // Kill switches the sprite and the collider off, so a reused vehicle would stay unseen and
  // untouchable without these two lines.
  if (spriterenderer) spriterenderer->SetEnabled(true);
  if (boxcollider2d) boxcollider2d->SetEnabled(true);
  transform().SetPosition({x, y, 0.0f});
  if (engine::Rigidbody2D* body = rb.get()) body->SetPosition({x, y});
}

void EnemyVehicle::Boosting() {
  if (!run) run = engine::FindObjectOfType<RunState>();
  speed = kBoostSpeed;
}

void EnemyVehicle::SetFill(float fill) {
  engine::GameObject* bar = VehicleLifefillimage.get();
  if (!bar) return;
  // A last hit can take bulletshits below zero, and a negative fill would mirror the bar.
  fill = std::clamp(fill, 0.0f, 1.0f);
  // The fill is one unit wide at full health; it keeps its left end where it is.
  bar->transform().localScale.x = fill;
  // At fill 0.6 the centre moves to -0.2 and half the width is 0.3, so the left end is at -0.5,
  // just as at full health.
  bar->transform().localPosition.x = (fill - 1.0f) * 0.5f;
}

void EnemyVehicle::ShowBar(float fill) {
  if (VehicleLifeBar) VehicleLifeBar->SetActive(true);
  SetFill(fill);
}

// With 10 health and 2.5 damage the bar falls to 0.75 on the first hit, and the fourth brings
// exactly 0, which already kills. The flash is only for hits the vehicle survives.
void EnemyVehicle::Hit(float damage) {
  bulletshits -= damage;
  ShowBar(bulletshits / DestroyMeAfterBullets);
  if (bulletshits <= 0.0f) {
    Kill(false);
  } else if (auto* flash = gameObject().GetComponent<HitFlash>()) {
    flash->Flash();
  }
}

bool EnemyVehicle::TakeBullet(engine::GameObject& bullet) {
  float damage = 0.0f;
  if (bullet.CompareTag(tag::RBullet)) {
    damage = Detucted;
  } else if (bullet.CompareTag(tag::MBullet)) {
    // Equal to the default full health. A vehicle with 5 extra health from the weapon upgrade is
    // left with 5.
    damage = 10.0f;
  } else if (bullet.CompareTag(tag::DBullet)) {
    damage = DroneDamage(engine::Settings().GetInt(key::CurrentDrone));
  } else {
    // An object with none of the three tags stays active and does no damage, and the caller learns
    // that it was not used up.
    return false;
  }
  bullet.SetActive(false);
  Hit(damage);
  return true;
}

void EnemyVehicle::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& thing = other.gameObject();
  if (thing.CompareTag(tag::Player)) {
    // A positive speed sends the vehicle back up the road after the bump, until AdjustSpeed ends
    // it 1.5 seconds later.
    speed = 2.0f;
    Invoke(method::AdjustSpeed, 1.5f);
    if (RunState* state = run.get()) state->UpdateHealth(1);
  } else if (thing.CompareTag(tag::RemoveVehicle)) {
    speed = BottomOffscreenSpeed;
    // The first contact leaves 0.1 seconds before the lane is handed back. A second contact within
    // that time cancels the wait and does it at once, so it happens once.
    if (IsInvoking(method::DestroyMe)) {
      CancelInvoke(method::DestroyMe);
      DestroyMe();
    } else {
      Invoke(method::DestroyMe, 0.1f);
    }
  } else if (thing.CompareTag(tag::Boost)) {
    bulletshits = 0.0f;
    ShowBar(0.0f);
    // True makes Drop use the rammed chances instead of the shot ones.
    Kill(true);
  }
}

void EnemyVehicle::Kill(bool byBoost) {
  if (spriterenderer) spriterenderer->SetEnabled(false);
  if (boxcollider2d) boxcollider2d->SetEnabled(false);
  // Copied before the lane is handed back, because the pool may pick this same vehicle again and
  // move it to the top at once. The effects and the lane lookup all use this spot.
  glm::vec3 at = transform().position();
  engine::Instantiate(tpl::Explosion2, at);
  engine::Instantiate(tpl::BlastSfx, at);
  PadRumble::Kick(PadRumble::kKill);
  RunState* state = run.get();
  if (engine::GameObject* popup = engine::Instantiate(tpl::ScoreCanvas, at)) {
    if (auto* label = popup->GetComponentInChildren<engine::Text>()) {
      // With the doubling on, a vehicle worth 20 shows "2X" over 40, in the other colour.
      bool doubled = state && state->TwoXIsOn;
      label->color = doubled ? engine::Rgba::Hex(0xff3b30) : engine::Rgba::Hex(0xffd21a);
      label->SetText(doubled ? "2X\n" + std::to_string(2 * KillScoreOfThis)
                             : std::to_string(KillScoreOfThis));
    }
  }
  // Has to come before DestroyVehicle, which hides this object and may reposition it: Drop reads
  // its position and needs it active to start the coin coroutine.
  Drop(byBoost);
  int lane = Lanes::At(at.x);
  if (lane != 0) {
    if (EnemyVehiclePooling* pool = EnemyVehiclePooling::instance.get()) pool->DestroyVehicle(lane);
  }
  // The plain value goes to the run, even when the popup shows it doubled.
  if (state) state->UpdateKillScore(KillScoreOfThis);
}

void EnemyVehicle::Drop(bool byBoost) {
  // One draw decides the whole drop. When the table names no pickup for it, the vehicle leaves
  // coins instead.
  const float r = engine::Rand().Range(0.0f, 1.0f);
  const char* pickup =
      PickupTable::Drop(r, byBoost ? &PickupKind::Drops::rammed : &PickupKind::Drops::shot);
  if (pickup) {
    engine::Instantiate(pickup, transform().position(), transform().rotation());
  } else if (gameObject().activeInHierarchy()) {
    StopCoroutine(method::GenerateCoins);
    StartCoroutine(method::GenerateCoins);
  }
}

// The quiet way off the road: the lane goes back to the pool with no explosion, score or drop. A
// position on no lane gives 0 and hands nothing back.
void EnemyVehicle::DestroyMe() {
  int lane = Lanes::At(transform().position().x);
  if (lane == 0) return;
  if (EnemyVehiclePooling* pool = EnemyVehiclePooling::instance.get()) pool->DestroyVehicle(lane);
}

// Sets the base speed itself; the distance step and the random spread come back with the next
// ResetAt.
void EnemyVehicle::AdjustSpeed() { speed = Speed; }

engine::Routine EnemyVehicle::GenerateCoins() {
  glm::vec3 at = transform().position();
  glm::quat turn = transform().rotation();
  if (VehicleNumber == 1) {
    engine::Instantiate(tpl::NCoinP, at, turn);
    co_return;
  }
  // Numbers 2 to 4 give that many coins and anything else gives 4; number 1 has already left its
  // single coin on the exact spot.
  int count = VehicleNumber >= 2 && VehicleNumber <= 4 ? VehicleNumber : 4;
  for (int i = 0; i < count; ++i) {
    // Each coin takes two draws, across and then up, so three coins use six. A different count or
    // order would shift what later draws get from the same random stream.
    float u = engine::Rand().Range(-0.7f, 0.7f);
    float v = engine::Rand().Range(-0.7f, 0.7f);
    engine::Instantiate(tpl::NCoinP, {at.x + u, at.y + v, 0.0f}, turn);
  }
}

}  // namespace game
