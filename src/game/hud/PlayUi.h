#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hud/HudRefs.h"
#include "game/state/RunState.h"
#include "game/state/RunView.h"

namespace game {

class ContinueOffer;
class KeyForVideo;
class RunHud;
class RunPause;
class RunResults;
class RunTutorial;

// The controller of one run: shows the run's state on the HUD, ends the run when the armour is
// gone, and handles home, restart and the banner. Each panel has a controller of its own beside
// it on the run's object, which the scene wires to the panel's buttons and objects.
class PlayUi : public engine::Behaviour, public RunView, public HudRefs {
 public:
  // The run's state, on this object.
  engine::Ref<RunState> state;
  std::string placementId = "banner";

  // The run's screen: the HUD in play, and the game-over screen with its offer and results.
  ObjectRef PlayPanel, GameOverPanel;
  // Player.
  ObjectRef PlayerObj, PlayerMovementSliderObj;
  std::vector<ObjectRef> Cars;    // car n is element n - 1
  std::vector<ObjectRef> Drones;  // drone n is element n - 1

  // The panels' controllers, beside the run's controller on its object.
  RunHud* hud = nullptr;
  RunPause* pause = nullptr;
  RunTutorial* tutorial = nullptr;
  ContinueOffer* offer = nullptr;
  RunResults* results = nullptr;
  KeyForVideo* keyForVideo = nullptr;

  // Adds the run's controller and its panels' controllers to the object.
  static PlayUi* AddTo(engine::GameObject& object);

  PlayUi();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // What the state tells: the armour bar and its flash, the end of the armour, the coin counter,
  // and a boss fight, which takes the counters off the HUD until the boss dies.
  void HealthUpdated(int amount) override;
  void ArmourGone() override;
  void PlayCoinsUpdated() override;
  void BossFightHud(bool fighting) override;
  void TutorialDue() override;

  // The buttons of the pause panel and of the result card.
  void Home();
  void Restart();

  // Called when the armour is gone; the game-over screen takes over from here.
  void OnGameOver();

 private:
  engine::Routine ShowBanner();
  void ShowOnly(const std::vector<ObjectRef>& objects, int chosen);

  bool restartRequested_ = false;
};

}  // namespace game
