#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/BoostFollower.h"

namespace game {

class BossWarning;
class RunState;

// Fills the five lanes with traffic, one occupant a lane, and decides what comes next when an
// occupant leaves: a fresh vehicle, a hurdle further up, or nothing.
class EnemyVehiclePooling : public engine::Behaviour, public BoostFollower {
 public:
  static inline engine::Ref<EnemyVehiclePooling> instance;

  // Names of the vehicle templates, easiest first; every lane gets its own copy of each.
  std::vector<std::string> LaneData;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 5> LaneLists;  // Lane1List..Lane5List
  std::array<int, 5> CurrentVehicle{0, 0, 0, 0, 0};                       // L1CurrentVehicle..
  engine::Ref<RunState> run;
  engine::Ref<BossWarning> IncomingDanger;  // the boss warning panel
  bool IsBigEnemyActivated = false;
  // The four bosses, hidden in the scene until their fight.
  engine::Ref<engine::GameObject> BigEnemyTank1, BigEnemyTank2, BigEnemyHeli, BigEnemyVan;

  EnemyVehiclePooling();
  void Awake() override;
  void OnDestroy() override;

  engine::Routine SpawnTrafficWave();
  void SpawnVehicle(int lanenumber);
  void DestroyVehicle(int lanenumber);
  void SpeedingUp() override;
  void SpeedingNormal() override;
  void ActiveBigEnemy();
  void ShowBossWarning(std::string bigenemy);

 private:
  float Distance() const;
  int EligibleCount() const;
  void PlaceHurdle(int lane);
  // Announced, about to come or on the road: no second warning while it lasts.
  bool BossFightUnderWay() const;
  void AnnounceBoss();
  // The boss object for a "CurrentBigEnemy" value, or null.
  engine::GameObject* Boss(const std::string& name) const;
  template <class F>
  void ForEachVehicle(F&& fn);
};

}  // namespace game
