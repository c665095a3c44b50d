#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RunState;

// Missile strikes on the car's column: a warning that follows the car for half a second, then a
// line and a missile from above, at intervals that shorten with the distance.
class MissileShooting : public engine::Behaviour {
 public:
  int MissileFireRate = 10;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<RunState> run;

  MissileShooting();
  void Start() override;
  void StartShootingMissile();
  engine::Routine FireMissile();
  // A strike called off midway takes its warning, and the warning's beep, with it.
  void OnDisable() override;

  // Seconds between strikes at a distance.
  int WaitFor(float distance) const;

 private:
  float PlayerX() const;

  engine::Ref<engine::GameObject> warning_;  // of the strike under way
};

}  // namespace game
