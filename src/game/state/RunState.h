#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class BoostFollower;
class RunView;

// The state of one run and its rules: the distance driven, the armour, the coins, the kills and
// the score, the protection after a continue, and the level score that completes the level. The
// car, the traffic and the pickups report to it; its views (the run's screen among them) show it.
class RunState : public engine::Behaviour {
 public:
  bool StopCountingDistance = false;
  float DistanceCover = 0.0f;
  int PlayCoins = 0;
  int CoinsToAdAmount = 1;  // coins a collected coin is worth
  int KillScore = 0;
  int TotalScore = 0;
  bool TwoXIsOn = false;
  int Health = 100;  // the armour, 0 to MaxHealth()

  RunState();

  // The armour of a fresh run, from the armour upgrades: at least 1 whatever is stored.
  static int FullArmour();
  // The road of a level, and the level score that completes it; beyond the int range it ends
  // at the limit.
  static int LevelThreshold(int level);
  static int LevelGoal(int level);

  void Start() override;
  void Update() override;

  float DistanceCovered() const { return DistanceCover; }
  void UpdatePlayCoins();
  void UpdateKillScore(int score);
  engine::Routine RunTwoX();

  // Damage (positive) or healing (negative), never beyond full; at 0 the run is over.
  void UpdateHealth(int decreaseorIncreasehealth);
  int GetHealth() const { return Health; }
  int MaxHealth() const { return fullArmour_; }
  // Back on the road after a continue: the armour as full as 100 makes it.
  void Revive();
  // While protected, nothing damages the car.
  void Protect(bool on) { protected_ = on; }
  bool Protected() const { return protected_; }

  // The level score that completes the level this run is on.
  int LevelGoal() const { return levelGoal_; }

  // A boss fight stops the distance until the boss dies.
  void BossFight(bool fighting);
  // The first run's lesson, on the run's screen.
  void PlayTutorial();
  void SpeedingUp();
  void SpeedingNormal();

  // Who is told of the changes, in the order they began to watch; a view stops before it goes.
  void Watch(RunView* view);
  void Unwatch(RunView* view);
  void Follow(BoostFollower* follower) { follower_ = follower; }

 private:
  template <typename Tell>
  void TellViews(Tell tell);

  int fullArmour_ = 100;
  int levelGoal_ = 0;
  bool protected_ = false;
  std::vector<RunView*> views_;
  BoostFollower* follower_ = nullptr;
};

}  // namespace game
