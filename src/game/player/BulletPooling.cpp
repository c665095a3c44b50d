/*
 * Keeps player bullets ready in lists, so that shooting reuses objects. Awake publishes the
 * instance, Start fills the lists that the saved upgrades call for, and the getters hand out an
 * inactive bullet, which the caller must activate to claim. Returning a bullet deactivates it,
 * which makes it free again. Each fixed step also refreshes the target list that MoveBullet reads.
 */
#include "game/player/BulletPooling.h"

#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PropArt.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/player/BulletTarget.h"

namespace game {

void BulletPooling::Awake() { instance = this; }

void BulletPooling::OnDestroy() {
  // Another pool's Awake may have taken the slot since, so only the registered one clears it.
  if (instance.get() == this) instance = {};
}

BulletPooling::SpritePtr BulletPooling::SpriteForLevel(int level) const {
  switch (PropArt::BulletForLevel(level)) {
    case PropArt::kYellowBullet:
      return YellowBulletSprite;
    case PropArt::kBlueBullet:
      return BlueBulletSprite;
    case PropArt::kGreenBullet:
      return GreenBulletSprite;
    default:
      return RedBulletSprite;
  }
}

void BulletPooling::Fill(List& list, const std::string& templateName, int amount,
                         const SpritePtr& image) {
  list.clear();
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* bullet = engine::Instantiate(templateName);
    // The first failure ends the filling and leaves the pool shorter than asked.
    if (!bullet) return;
    // A null image leaves the bullet with its template's sprite.
    if (image) {
      if (auto* look = bullet->GetComponent<engine::SpriteRenderer>()) look->sprite = image;
    }
    bullet->SetActive(false);
    list.push_back(bullet);
  }
}

void BulletPooling::Start() {
  engine::SettingsStore& store = engine::Settings();
  int level = store.GetInt(key::CurrentMainWeaponUpgrade);
  CurrentBullet = SaturatingAdd(level, -1);
  // Stored levels 2 to 11 become weapon levels 1 to 10; at other levels the regular pool is not
  // filled here.
  if (level >= 2 && level <= 11) {
    BulletsAmount *= 2;
    Fill(RegularBullets, tpl::RegularBullet, BulletsAmount, SpriteForLevel(CurrentBullet));
  }
  if (store.GetString(key::IsTopGunUpgraded) == "Yes") {
    Fill(MachineGunBullets, tpl::MachineGunBullet, MachineGunBulletsAmount, nullptr);
  }
  if (store.GetInt(key::CurrentDrone) != 0) {
    Fill(DroneBullets, tpl::DroneBullet, DroneBulletsAmount, GreenBulletSprite);
  }
}

void BulletPooling::FixedUpdate() { BulletTarget::GatherTouchable(targets_); }

engine::GameObject* BulletPooling::Get(List& list, const std::string& templateName, bool grow,
                                       int limit) {
  for (auto& bullet : list) {
    // The bullet is still inactive when returned, so a second call before the caller activates it
    // yields the same one.
    if (bullet && !bullet->activeSelf()) return bullet.get();
  }
  // The limit counts the whole list, prefilled bullets included: with 40 filled and a limit of 30,
  // the pool does not grow.
  if (!grow || int(list.size()) >= limit) return nullptr;
  // A grown bullet keeps what its template gives it.
  engine::GameObject* made = engine::Instantiate(templateName);
  if (made) list.push_back(made);
  return made;
}

engine::GameObject* BulletPooling::GetRegularBullet() {
  return Get(RegularBullets, tpl::RegularBullet, isPoolGrow, maxGrowAmount);
}

engine::GameObject* BulletPooling::GetMachineGunBullet() {
  return Get(MachineGunBullets, tpl::MachineGunBullet, isPoolGrowMachineGun,
             MachineGunmaxGrowAmount);
}

engine::GameObject* BulletPooling::GetDroneBullet() {
  return Get(DroneBullets, tpl::DroneBullet, isPoolGrowDrone, DronemaxGrowAmount);
}

void BulletPooling::Return(engine::GameObject* go) {
  if (go) go->SetActive(false);
}

}  // namespace game
