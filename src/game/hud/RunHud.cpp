/*
 * Puts the figures it is handed on the run's labels and bars, skipping those that are not wired.
 * Prepare sets the bars' ranges and first values as the run starts, and later calls move only the
 * values. No figure is kept here: GrowLevelBar reads the slider itself to learn how far it has
 * come.
 */
#include "game/hud/RunHud.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/state/RunState.h"

namespace game {

namespace {

// The number pattern "00": rounded to a whole number, at least two digits.
std::string TwoDigits(float value) {
  char text[32];
  // Halves round away from zero: 7.4 gives "07" and 123.5 gives "124".
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
  return text;
}

}  // namespace

void RunHud::Prepare(const RunState& run, int level) {
  Show(PlayCoinsText, std::to_string(run.PlayCoins));

  if (auto* bar = HealthSlider.get()) bar->SetMaxValue(float(run.MaxHealth()));
  ShowArmour(run.GetHealth());
  if (auto* bar = LevelSlider.get()) {
    bar->SetMinValue(0.0f);
    bar->SetMaxValue(float(run.LevelGoal()));
    bar->SetValue(float(engine::Settings().GetInt(key::CurrentLevelScore)));
  }
  Show(CurrentLevelText, std::to_string(level));
}

void RunHud::ShowDistance(float distance) { Show(DistanceCoverText, TwoDigits(distance)); }

void RunHud::ShowCoins(int coins) {
  engine::Animator* counter = CoinsUpAnimator.get();
  // The pulse and sound wait for a visible counter, but the text is updated regardless.
  if (counter && counter->gameObject().activeInHierarchy()) {
    counter->SetTrigger(anim::Cup);
    if (auto* sound = CoinUpSfx.get(); sound && !sound->isPlaying()) sound->Play();
  }
  Show(PlayCoinsText, std::to_string(coins));
}

void RunHud::ShowArmour(int armour) {
  if (auto* bar = HealthSlider.get()) bar->SetValue(float(armour));
}

void RunHud::ShowCounters(bool shown) {
  if (DistanceCoverText) DistanceCoverText->SetEnabled(shown);
  SetShown(PlayCoinImageObj, shown);
  // Their boxes go with them, not left showing a lone unit or a bare number.
  SetShown(DistancePanel, shown);
  SetShown(CoinPanel, shown);
}

void RunHud::GrowLevelBar(int by) {
  engine::Slider* bar = LevelSlider.get();
  // Fullness is tested before the step is added, so the last step may ask for more than the
  // maximum: 95 of 100 grown by 50 asks for 145.
  if (bar && bar->value() < bar->maxValue()) bar->SetValue(bar->value() + float(by));
}

}  // namespace game
