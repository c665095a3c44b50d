#pragma once

namespace game {

// What races while a boost is on: the traffic.
class BoostFollower {
 public:
  virtual void SpeedingUp() = 0;
  virtual void SpeedingNormal() = 0;

 protected:
  ~BoostFollower() = default;
};

}  // namespace game
