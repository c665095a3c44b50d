/*
 * Runs a boss fight from its first frame to its reward. BeginFight sets strength, fills the health
 * bar and starts the firing routine; TakeBullet drains the bar and calls Die when it is empty. Die
 * pays out, moves the cycle on and restarts the traffic, and LateUpdate then hides the boss. The
 * level in the settings links fights: Die raises it and SetStrength reads it the next time.
 */
#include "game/enemies/BossEnemy.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/SaturatingAdd.h"
#include "game/effects/PadRumble.h"
#include "game/enemies/BossWreck.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/state/RunState.h"

namespace game {

BossEnemy::BossEnemy() { Bind(method::FireAfter, &BossEnemy::FireAfter); }

// Shown again, a boss fights afresh: full health for its level, and firing.
void BossEnemy::OnEnable() {
  // Skipped until Start has begun the first fight; otherwise the first showing would begin it
  // twice, with two firing routines.
  if (fought_) BeginFight();
}

void BossEnemy::Start() { BeginFight(); }

void BossEnemy::LateUpdate() {
  if (beaten_) gameObject().SetActive(false);
}

void BossEnemy::BeginFight() {
  fought_ = true;
  beaten_ = false;
  PrepareFight();
  SetStrength();
  run = engine::FindObjectOfType<RunState>();
  if (!EnemyHealth) EnemyHealth = gameObject().GetComponentInChildren<engine::Slider>();
  if (engine::Slider* bar = EnemyHealth.get()) {
    bar->SetMaxValue(float(EnemyMaxHealth));
    bar->SetValue(float(EnemyMaxHealth));
  }
  StartCoroutine(method::FireAfter, 2);
}

void BossEnemy::SetStrength() {
  const Kind* k = kind();
  if (!k) return;
  const int level = engine::Settings().GetInt(k->levelKey);
  // Levels 1 to 4 pick entries 0 to 3, and any other value, zero included, picks the last: level 2
  // of {300, 600, 900, 1500, 2500} gives 600.
  const bool tabled = level >= 1 && level <= 4;
  EnemyMaxHealth = k->health[tabled ? size_t(level - 1) : 4];
  FireRate = level == 1 ? 4 : 3;
}

engine::Routine BossEnemy::FireAfter(int InitialWaitTime) {
  co_await engine::WaitForSeconds{double(InitialWaitTime)};
  for (;;) {
    // The first shot waits for both delays: 2 + 4 = 6 seconds at level 1, 2 + 3 = 5 at other
    // levels.
    co_await engine::WaitForSeconds{double(FireRate)};
    FireTankBullet();
  }
}

int BossEnemy::DamageOf(const std::string& projectileTag, int drone) {
  if (projectileTag == tag::RBullet) return 1;
  if (projectileTag == tag::MBullet) return 10;
  if (projectileTag == tag::DBullet) return int(EnemyVehicle::DroneDamage(drone));
  return 0;
}

bool BossEnemy::TakeBullet(engine::GameObject& projectile) {
  if (beaten_) return false;
  const bool regular = projectile.CompareTag(tag::RBullet);
  if (!regular && !projectile.CompareTag(tag::MBullet) && !projectile.CompareTag(tag::DBullet)) {
    return false;
  }
  const int damage = DamageOf(projectile.tag, engine::Settings().GetInt(key::CurrentDrone));
  projectile.SetActive(false);  // back to its pool
  engine::Slider* bar = EnemyHealth.get();
  // The bar's value is the only count of remaining health, so without a bar the projectile is used
  // up but does no damage.
  if (!bar) return true;
  bar->SetValue(bar->value() - float(damage));
  if (bar->value() <= 0.0f) Die(regular);
  return true;
}

void BossEnemy::Die(bool byRegularBullet) {
  const glm::vec3 at = transform().position();
  const glm::vec3 above(at.x, at.y + 1.0f, at.z);
  engine::Instantiate(tpl::ExplosionTank, above);
  PadRumble::Kick(PadRumble::kBossDeath);
  if (byRegularBullet) engine::Instantiate(tpl::ExplosionSfx, above);
  // Copies the pictures the boss is showing, so it has to run before the boss is hidden.
  BossWreck::Leave(gameObject());
  engine::SettingsStore& store = engine::Settings();
  store.SetString(key::IsBigEnemyDestroyed, "Yes");
  if (const Kind* k = kind()) {
    store.SetInt(k->levelKey, SaturatingAdd(store.GetInt(k->levelKey), 1));
    store.SetString(key::CurrentBigEnemy, k->next);
  }
  RainDrops(at);
  if (EnemyVehiclePooling* traffic = EnemyVehiclePooling::instance.get()) {
    traffic->CancelInvoke(method::ActiveBigEnemy);  // one fight a run: no boss after this one
    traffic->StartCoroutine(method::startinsvehicle);
  }
  if (RunState* state = run.get()) state->BossFight(false);
  beaten_ = true;
}

void BossEnemy::RainDrops(const glm::vec3& at) {
  engine::Random& random = engine::Rand();
  const glm::quat rotation = transform().rotation();
  const int drops = random.Range(20, 26) + 1;
  for (int i = 0; i < drops; ++i) {
    const float r = random.Range(0.0f, 1.0f);
    if (const char* pickup = PickupTable::Drop(r, &PickupKind::Drops::boss)) {
      engine::Instantiate(pickup, at, rotation);
    } else {
      // A coin takes a second random number for its height and a pickup does not, so each result
      // shifts the numbers later drops get.
      engine::Instantiate(tpl::CoinP, {at.x, at.y + random.Range(0.0f, 2.0f), 0.0f});
    }
  }
}

}  // namespace game
