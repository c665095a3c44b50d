// The run controller's work: the HUD following the run's state, pause and resume, the game-over
// offer and its continues, the counting results that store the run once, and the key bought by a
// video.

#include "game/hud/PlayUi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Banner.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PlusText.h"
#include "game/core/RoadTheme.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"
#include "game/effects/PadRumble.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/KeyForVideo.h"
#include "game/hud/RunPause.h"
#include "game/hud/RunTutorial.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/run/RunRecorder.h"

namespace game {

namespace {

using engine::Time;

// The number pattern "00": rounded to a whole number, at least two digits.
std::string TwoDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
  return text;
}

}  // namespace

PlayUi* PlayUi::AddTo(engine::GameObject& object) {
  auto* run = object.AddComponent<PlayUi>();
  run->pause = object.AddComponent<RunPause>();
  run->tutorial = object.AddComponent<RunTutorial>();
  run->offer = object.AddComponent<ContinueOffer>();
  run->keyForVideo = object.AddComponent<KeyForVideo>();
  run->pause->run = run->tutorial->run = run->offer->run = run;
  return run;
}

PlayUi::PlayUi() {
  Bind(method::OnGameOver, &PlayUi::OnGameOver);
  Bind(method::ShowBanner, &PlayUi::ShowBanner);
  Bind(method::Calculations, &PlayUi::TallyResults);
}

void PlayUi::ShowOnly(const std::vector<ObjectRef>& objects, int chosen) {
  if (chosen >= 1 && chosen <= int(objects.size())) SetShown(objects[chosen - 1], true);
}

void PlayUi::Awake() {
  engine::SettingsStore& store = engine::Settings();
  GameManager::session.BoostIsOn = false;
  GameManager::session.CurrentRoad = RoadTheme::ForLevel(StoredLevel());
  ShowOnly(Drones, store.GetInt(key::CurrentDrone));
  ShowOnly(Cars, store.GetInt(key::CurrentCar));
  StartCoroutine(method::ShowBanner);
  state = gameObject().GetComponent<RunState>();
  if (state) state->Watch(this);
}

void PlayUi::OnDestroy() {
  if (state) state->Unwatch(this);
}

engine::Routine PlayUi::ShowBanner() { return Banner::ShowWhenReady(placementId); }

void PlayUi::Start() {
  engine::SettingsStore& store = engine::Settings();
  pause->ApplyVolumes();
  Time::timeScale = 1.0f;
  Show(PlayCoinsText, std::to_string(state->PlayCoins));

  if (auto* bar = HealthSlider.get()) bar->SetMaxValue(float(state->MaxHealth()));
  ShowArmour();
  const int level = StoredLevel();
  if (auto* bar = LevelSlider.get()) {
    bar->SetMinValue(0.0f);
    bar->SetMaxValue(float(state->LevelGoal()));
    bar->SetValue(float(store.GetInt(key::CurrentLevelScore)));
  }
  Show(CurrentLevelText, std::to_string(level));

  Show(ResultDistanceCoverText, "0 m");
  Show(ResultKillScoreText, "0");
  Show(ResultTotalScoreText, "0");
  Show(ResultCoinsText, "0");
  Show(ResultHighScoreText, std::to_string(store.GetInt(key::HighScore)));
  pause->ShowSensitivity();
}

void PlayUi::Update() {
  if (!state->StopCountingDistance) Show(DistanceCoverText, TwoDigits(state->DistanceCover));
}

void PlayUi::OnApplicationFocus(bool focused) {
  if (!focused) pause->OnPause();
}

void PlayUi::PlayCoinsUpdated() {
  engine::Animator* counter = CoinsUpAnimator.get();
  if (counter && counter->gameObject().activeInHierarchy()) {
    counter->SetTrigger(anim::Cup);
    if (auto* sound = CoinUpSfx.get(); sound && !sound->isPlaying()) sound->Play();
  }
  Show(PlayCoinsText, std::to_string(state->PlayCoins));
}

void PlayUi::ShowArmour() {
  if (auto* bar = HealthSlider.get()) bar->SetValue(float(state->GetHealth()));
}

void PlayUi::HealthUpdated(int amount) {
  SetShown(Damage, true);
  if (amount > 0) {
    engine::Instantiate(tpl::HitSfx);
    PadRumble::Kick(PadRumble::kHit);
  }
  ShowArmour();
}

void PlayUi::TutorialDue() { tutorial->StartCoroutine(method::PlayTutorial); }

void PlayUi::ArmourGone() {
  if (engine::GameObject* steering = PlayerMovementSliderObj.get()) {
    // The steering lets go first, which stops the firing.
    if (auto* movement = steering->GetComponent<PlayerSliderMovement>()) movement->OnUp();
    steering->SetActive(false);
  }
  Time::timeScale = 1.0f;
  if (auto* car = engine::FindObjectOfType<PlayerManager>()) car->OnGameOverPlayer();
  Invoke(method::OnGameOver, 1.0f);
}

void PlayUi::BossFightHud(bool fighting) {
  if (DistanceCoverText) DistanceCoverText->SetEnabled(!fighting);
  SetShown(PlayCoinImageObj, !fighting);
  // Their boxes go with them, not left showing a lone unit or a bare number.
  SetShown(DistancePanel, !fighting);
  SetShown(CoinPanel, !fighting);
}

void PlayUi::Home() {
  GameManager::Instance()->StopBgMusic();
  engine::LoadScene(scene::Main);
}

void PlayUi::Restart() {
  // A second press before the new run loads (a key and a click in one frame) spends nothing.
  if (restartRequested_) return;
  engine::SettingsStore& store = engine::Settings();
  int keys = store.GetInt(key::TotalKeys);
  if (keys <= 0) {
    SetShown(keyForVideo->watchVideoPanel, true);
    return;
  }
  engine::LoadScene(scene::Play);
  restartRequested_ = true;
  store.SetInt(key::TotalKeys, keys - 1);
}

// [SECTION] Game over and results

void PlayUi::OnGameOver() {
  state->StopCountingDistance = true;
  Time::timeScale = 0.0f;
  // A pause asked for on this very frame gives way to the offer: the two never stand together.
  SetShown(pause->PausePanel, false);
  SetShown(PlayPanel, false);
  SetShown(GameOverPanel, true);
  offer->Offer();
}

void PlayUi::GrowLevelBar(int by) {
  engine::Slider* bar = LevelSlider.get();
  if (bar && bar->value() < bar->maxValue()) bar->SetValue(bar->value() + float(by));
}

engine::Routine PlayUi::TallyResults() {
  SetShown(GameOverPanel, true);
  SetShown(offer->GameOverAdpanel, false);
  SetShown(GameOverPanelInner, true);
  const int levelScore = engine::Settings().GetInt(key::CurrentLevelScore);
  RunState& run = *state;
  const int distance = static_cast<int>(run.DistanceCover);
  struct Phase {
    int step;
    int value;
    TextRef label;
    const char* unit;
    bool barAtMost;  // the kill phase only tops up a bar that is not yet full
  };
  const Phase phases[] = {{150, distance, ResultDistanceCoverText, " m", true},
                          {50, run.KillScore, ResultKillScoreText, "", false},
                          {10, run.PlayCoins, ResultCoinsText, "", true}};
  int earned = 0;
  for (const Phase& phase : phases) {
    // 64 bits: the count may pass a value near the int limit by one step.
    for (int64_t i = 0; i <= phase.value;) {
      i += phase.step;
      Show(phase.label, std::to_string(i) + phase.unit);
      Show(ResultTotalScoreText, std::to_string(run.TotalScore + i));
      GrowLevelBar(int(std::min<int64_t>(i, INT_MAX)));
      co_await CountStep();
    }
    earned = SaturatingAdd(earned, phase.value);
    run.TotalScore = &phase == phases ? phase.value : SaturatingAdd(run.TotalScore, phase.value);
    Show(ResultTotalScoreText, std::to_string(run.TotalScore));
    Show(phase.label, std::to_string(phase.value) + phase.unit);
    engine::Slider* bar = LevelSlider.get();
    const bool open =
        bar && (phase.barAtMost ? bar->value() <= bar->maxValue() : bar->value() < bar->maxValue());
    if (open) bar->SetValue(float(SaturatingAdd(levelScore, earned)));
    co_await PhasePause();
  }
  StoreResults(earned);
}

void PlayUi::StoreResults(int earned) {
  engine::SettingsStore& store = engine::Settings();
  // One commit: a crash keeps either all of a run's results and rewards or none of them.
  store.Batch([&] {
    const int total = state->TotalScore;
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
    RunRecorder::KeepRanked({total, static_cast<int>(state->DistanceCover), state->KillScore,
                             store.GetInt(key::CurrentCar),
                             engine::Clock::Format(engine::Engine::Get().clock().Now())});
    const int levelScore = SaturatingAdd(store.GetInt(key::CurrentLevelScore), earned);
    store.SetInt(key::CurrentLevelScore, levelScore);
    store.SetInt(key::TotalCoins, SaturatingAdd(store.GetInt(key::TotalCoins), state->PlayCoins));
    if (state->LevelGoal() <= levelScore) LevelUp(StoredLevel());
    if (store.GetString(key::IsBigEnemyDestroyed) == "Yes") {
      store.SetString(key::IsEnemyActive, "No");
    }
  });
  SetShown(GameOverHomeBtn, true);
  SetShown(GameOverRestartBtn, true);
  engine::Ads().Show(engine::AdService::kVideo, [](engine::AdResult) {});
  countSkipped = false;
}

void PlayUi::LevelUp(int level) {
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

void PlayUi::SkipCounting() { countSkipped = true; }

}  // namespace game
