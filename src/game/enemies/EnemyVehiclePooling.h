#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayUi;

// Fills the five lanes with traffic, one occupant a lane, and decides what comes next when an
// occupant leaves: a fresh vehicle, a hurdle further up, or nothing.
class EnemyVehiclePooling : public engine::Behaviour {
 public:
  static inline engine::Ref<EnemyVehiclePooling> instance;

  // Names of the vehicle templates, easiest first; every lane gets its own copy of each.
  std::vector<std::string> LaneData;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 5> LaneLists;  // Lane1List..Lane5List
  std::array<int, 5> CurrentVehicle{0, 0, 0, 0, 0};                       // L1CurrentVehicle..
  engine::Ref<PlayUi> playui;
  bool IsBigEnemyActivated = false;

  EnemyVehiclePooling();
  void Awake() override;
  void OnDestroy() override;

  engine::Routine startinsvehicle();
  void InsVehicle(int lanenumber);
  void DestroyVehicle(int lanenumber);
  void SpeedingUp();
  void SpeedingNormal();

 private:
  float Distance() const;
  int EligibleCount() const;
  void PlaceHurdle(int lane);
  template <class F>
  void ForEachVehicle(F&& fn);
};

}  // namespace game
