#pragma once

#include "engine/core/Behaviour.h"
#include "game/hud/HudRefs.h"

namespace game {

class PlayUi;

// The result card of a run: its totals counting up, the best score, the level-up, and the home
// and restart buttons once the run is stored.
class RunResults : public engine::Behaviour, public HudRefs {
 public:
  static constexpr const char* kNewHighScore = "NewHighScore";  // flag on the best score's row

  PlayUi* run = nullptr;
  ObjectRef GameOverPanelInner, LevelCompleted;
  TextRef ResultDistanceCoverText, ResultKillScoreText, ResultCoinsText, ResultTotalScoreText,
      ResultHighScoreText, ResultLevelCompleteBonusText;
  ObjectRef GameOverHomeBtn, GameOverRestartBtn;
  // The card's heading: the wreck, or a level-up in its place.
  ObjectRef GameOverTitle, LevelUpTitle;
  bool countSkipped = false;

  RunResults();
  // The card as a run starts: nothing counted yet, the best score stored.
  void ShowStart();
  engine::Routine TallyResults();
  void SkipCounting();

 private:
  // One frame of a count, or the pause that closes a phase; both vanish once skipped.
  engine::WaitForSecondsRealtime CountStep() const { return {countSkipped ? 0.0 : 1e-8}; }
  engine::WaitForSecondsRealtime PhasePause() const { return {countSkipped ? 0.0 : 0.1}; }
  void StoreResults(int distance);
  void LevelUp(int level);
};

}  // namespace game
