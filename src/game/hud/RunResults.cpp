// The counting results of a run: distance, kills and coins count up into the total, the level bar
// grows with them, and the run is stored once, in one commit, with a level-up when it is earned.

#include "game/hud/RunResults.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PlusText.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/run/RunRecorder.h"

namespace game {

RunResults::RunResults() { Bind(method::Calculations, &RunResults::TallyResults); }

void RunResults::ShowStart() {
  Show(ResultDistanceCoverText, "0 m");
  Show(ResultKillScoreText, "0");
  Show(ResultTotalScoreText, "0");
  Show(ResultCoinsText, "0");
  Show(ResultHighScoreText, std::to_string(engine::Settings().GetInt(key::HighScore)));
}

engine::Routine RunResults::TallyResults() {
  SetShown(run->GameOverPanel, true);
  SetShown(run->offer->GameOverAdpanel, false);
  SetShown(GameOverPanelInner, true);
  const int levelScore = engine::Settings().GetInt(key::CurrentLevelScore);
  RunState& state = *run->state;
  const int distance = static_cast<int>(state.DistanceCover);
  struct Phase {
    int step;
    int value;
    TextRef label;
    const char* unit;
    bool barAtMost;  // the kill phase only tops up a bar that is not yet full
  };
  const Phase phases[] = {{150, distance, ResultDistanceCoverText, " m", true},
                          {50, state.KillScore, ResultKillScoreText, "", false},
                          {10, state.PlayCoins, ResultCoinsText, "", true}};
  int earned = 0;
  for (const Phase& phase : phases) {
    // 64 bits: the count may pass a value near the int limit by one step.
    for (int64_t i = 0; i <= phase.value;) {
      i += phase.step;
      Show(phase.label, std::to_string(i) + phase.unit);
      Show(ResultTotalScoreText, std::to_string(state.TotalScore + i));
      run->hud->GrowLevelBar(int(std::min<int64_t>(i, INT_MAX)));
      co_await CountStep();
    }
    earned = SaturatingAdd(earned, phase.value);
    state.TotalScore =
        &phase == phases ? phase.value : SaturatingAdd(state.TotalScore, phase.value);
    Show(ResultTotalScoreText, std::to_string(state.TotalScore));
    Show(phase.label, std::to_string(phase.value) + phase.unit);
    engine::Slider* bar = run->hud->LevelSlider.get();
    const bool open =
        bar && (phase.barAtMost ? bar->value() <= bar->maxValue() : bar->value() < bar->maxValue());
    if (open) bar->SetValue(float(SaturatingAdd(levelScore, earned)));
    co_await PhasePause();
  }
  StoreResults(earned);
}

void RunResults::StoreResults(int earned) {
  engine::SettingsStore& store = engine::Settings();
  // One commit: a crash keeps either all of a run's results and rewards or none of them.
  store.Batch([&] {
    const int total = run->state->TotalScore;
    if (store.GetInt(key::HighScore) < total) {
      store.SetInt(key::HighScore, total);
      RunRecorder::KeepAsBest();
      Show(ResultHighScoreText, std::to_string(total));
      engine::Transform* row =
          ResultHighScoreText ? ResultHighScoreText->transform().parent() : nullptr;
      if (auto* effect = row ? row->gameObject().GetComponent<engine::Animator>() : nullptr) {
        effect->SetBool(kNewHighScore, true);
      }
    }
    RunRecorder::KeepRanked({total, static_cast<int>(run->state->DistanceCover),
                             run->state->KillScore, store.GetInt(key::CurrentCar),
                             engine::Clock::Format(engine::Engine::Get().clock().Now())});
    const int levelScore = SaturatingAdd(store.GetInt(key::CurrentLevelScore), earned);
    store.SetInt(key::CurrentLevelScore, levelScore);
    store.SetInt(key::TotalCoins,
                 SaturatingAdd(store.GetInt(key::TotalCoins), run->state->PlayCoins));
    if (run->state->LevelGoal() <= levelScore) LevelUp(StoredLevel());
    if (store.GetString(key::IsBigEnemyDestroyed) == "Yes") {
      store.SetString(key::IsEnemyActive, "No");
    }
  });
  SetShown(GameOverHomeBtn, true);
  SetShown(GameOverRestartBtn, true);
  engine::Ads().Show(engine::AdService::kVideo, [](engine::AdResult) {});
  countSkipped = false;
}

void RunResults::LevelUp(int level) {
  engine::SettingsStore& store = engine::Settings();
  const int bonus = SaturatingProduct(level, 10);
  store.SetInt(key::TotalCoins, SaturatingAdd(store.GetInt(key::TotalCoins), bonus));
  Show(ResultLevelCompleteBonusText, PlusText(bonus));
  store.SetInt(key::Level, SaturatingAdd(level, 1));
  store.SetInt(key::CurrentLevelScore, 0);
  SetShown(LevelCompleted, true);
  SetShown(GameOverTitle, false);
  SetShown(LevelUpTitle, true);
  store.SetInt(key::TotalDiamonds, SaturatingProduct(SaturatingAdd(level, 1), 5));
  // The menu's key icons follow the stored count when the menu opens again.
  store.SetInt(key::TotalKeys, 5);
  GameManager::session.ShowUpgradePanel = true;
}

void RunResults::SkipCounting() { countSkipped = true; }

}  // namespace game
