#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "game/hud/HudRefs.h"
#include "game/state/RunState.h"
#include "game/state/RunView.h"

namespace game {

class ContinueOffer;
class KeyForVideo;
class RunPause;
class RunTutorial;

// The controller of one run: shows the run's state on the HUD, ends the run when the armour is
// gone, and handles home, restart and the banner. Each panel has a controller of its own beside
// it on the run's object, which the scene wires to the panel's buttons and objects.
class PlayUi : public engine::Behaviour, public RunView, public HudRefs {
 public:
  // The run's state, on this object.
  engine::Ref<RunState> state;
  bool countSkipped = false;
  std::string placementId = "banner";

  // Panels.
  ObjectRef PlayPanel, GameOverPanel, GameOverPanelInner, LevelCompleted;
  // HUD.
  TextRef DistanceCoverText, PlayCoinsText, CurrentLevelText;
  engine::Ref<engine::Slider> HealthSlider, LevelSlider;
  ObjectRef PlayCoinImageObj, Damage;
  ObjectRef DistancePanel, CoinPanel;  // the boxes of the distance and coin counters
  engine::Ref<engine::Animator> CoinsUpAnimator;
  engine::Ref<engine::AudioSource> CoinUpSfx;
  // Result screen.
  TextRef ResultDistanceCoverText, ResultKillScoreText, ResultCoinsText, ResultTotalScoreText,
      ResultHighScoreText, ResultLevelCompleteBonusText;
  ObjectRef GameOverHomeBtn, GameOverRestartBtn;
  // The result card's heading: the wreck, or a level-up in its place.
  ObjectRef GameOverTitle, LevelUpTitle;
  // Player.
  ObjectRef PlayerObj, PlayerMovementSliderObj;
  std::vector<ObjectRef> Cars;    // car n is element n - 1
  std::vector<ObjectRef> Drones;  // drone n is element n - 1

  // The panels' controllers, beside the run's controller on its object.
  RunPause* pause = nullptr;
  RunTutorial* tutorial = nullptr;
  ContinueOffer* offer = nullptr;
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

  // HUD handlers.
  void Home();
  void Restart();

  static constexpr const char* kNewHighScore = "NewHighScore";  // flag on the best score's row

  // Called when the armour is gone; the game-over screen takes over from here.
  void OnGameOver();
  engine::Routine TallyResults();
  void SkipCounting();
  void ShowArmour();

 private:
  engine::Routine ShowBanner();
  void ShowOnly(const std::vector<ObjectRef>& objects, int chosen);
  // One frame of a count, or the pause that closes a phase; both vanish once skipped.
  engine::WaitForSecondsRealtime CountStep() const { return {countSkipped ? 0.0 : 1e-8}; }
  engine::WaitForSecondsRealtime PhasePause() const { return {countSkipped ? 0.0 : 0.1}; }
  void GrowLevelBar(int by);
  void StoreResults(int distance);
  void LevelUp(int level);

  bool restartRequested_ = false;
};

}  // namespace game
