#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

class BulletTarget;

// The run's three pools of player bullets: regular (main and side weapon), machine gun (top gun)
// and drone. A bullet is free while its object is inactive; nothing is ever destroyed.
class BulletPooling : public engine::Behaviour {
 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  static inline engine::Ref<BulletPooling> instance;

  int BulletsAmount = 0;  // half the regular pool: the first frame doubles it
  bool isPoolGrow = false;
  int maxGrowAmount = 0;
  List RegularBullets;
  int MachineGunBulletsAmount = 0;
  bool isPoolGrowMachineGun = false;
  int MachineGunmaxGrowAmount = 0;
  List MachineGunBullets;
  int DroneBulletsAmount = 0;
  bool isPoolGrowDrone = false;
  int DronemaxGrowAmount = 0;
  List DroneBullets;
  SpritePtr YellowBulletSprite, BlueBulletSprite, GreenBulletSprite, RedBulletSprite;
  int CurrentBullet = 1;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FixedUpdate() override;

  // The targets a bullet can touch this step: gathered once for all of them, as most targets
  // sit unused in their pools.
  const std::vector<BulletTarget*>& Targets() const { return targets_; }

  // The image of regular bullets at a main weapon level (1..10).
  SpritePtr SpriteForLevel(int level) const;

  engine::GameObject* GetRegularBullet();
  engine::GameObject* GetMachineGunBullet();
  engine::GameObject* GetDroneBullet();
  static void ReturnRegularBullet(engine::GameObject* go) { Return(go); }
  static void ReturnMachineGunBullet(engine::GameObject* go) { Return(go); }
  static void ReturnDroneBullet(engine::GameObject* go) { Return(go); }

 private:
  std::vector<BulletTarget*> targets_;

  static void Return(engine::GameObject* go);
  static void Fill(List& list, const std::string& templateName, int amount, const SpritePtr& image);
  static engine::GameObject* Get(List& list, const std::string& templateName, bool grow, int limit);
};

}  // namespace game
