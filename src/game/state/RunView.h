#pragma once

namespace game {

// The run's screen as the run's state sees it: told whenever the state changes under it.
class RunView {
 public:
  // Armour lost (amount above 0) or healed; the armour may be what it was.
  virtual void HealthUpdated(int amount) = 0;
  // The armour is gone: the run is over.
  virtual void ArmourGone() = 0;
  virtual void PlayCoinsUpdated() = 0;
  // A boss fight began (true) or ended.
  virtual void BossFightHud(bool fighting) = 0;
  // The first run teaches the controls before the traffic comes.
  virtual void TutorialDue() = 0;

 protected:
  ~RunView() = default;
};

}  // namespace game
