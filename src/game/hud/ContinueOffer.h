#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/hud/HudRefs.h"

namespace game {

class PlayUi;

// The game-over offer to go on with the run, for coins or a video, with its countdown, and what
// comes of it: the run resumes protected for a moment, or the results count.
class ContinueOffer : public engine::Behaviour, public HudRefs {
 public:
  static constexpr int kContinuePrice = 100;

  PlayUi* run = nullptr;
  ObjectRef GameOverAdpanel, GameOverAdBtn, GameOverCoinBtn, GameOverTimer, RewardedOrNotPanel;
  TextRef RewardedOrNotResultText;
  std::string CountdownSfxObj;  // template played as a continue starts

  ContinueOffer();

  // Shows the ways to continue not used yet in this run, or the results when both are used.
  void Offer();
  void OnAdTimeOver();
  void OnCoinsClick();
  void OnTimerAdClick();
  void EndContinueOffer(std::string result);
  engine::Routine NotRewarded();
  engine::Routine ResumeGame();
  void OnPlayerCollision();

 private:
  engine::GameObject* ChosenCar() const;
  void Protect(bool on);
};

}  // namespace game
