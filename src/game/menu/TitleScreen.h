#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The menu's front page: the player's totals over the title art, with the road's music playing.
class TitleScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> CoinsText;
  engine::Ref<engine::Text> KeysText;
  engine::Ref<engine::Text> DiamondsText;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> HighScoreText;

  std::string placementId = "banner";
  int CurrentCarShowing = 1;
  engine::Ref<engine::GameObject> keyBuysWhenPlayUnable;  // the no-keys panel

  TitleScreen();
  void Start() override;
  // Starts a run for one key, with the car shown as the current car.
  void OnPlayPressed();
  void CloseNoKeys();

 private:
  engine::Routine ShowBanner();
};

}  // namespace game
