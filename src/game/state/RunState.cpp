/*
 * Keeps one run's numbers and passes changes on to whoever watches. Start takes the armour, coin
 * worth and level goal from stored values, and later calls work from those copies. Coin, armour
 * and boss changes alter the state first and then tell the views, so a view reads the new values;
 * distance and kill score change without telling them.
 */
#include "game/state/RunState.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"
#include "game/state/BoostFollower.h"
#include "game/state/RunView.h"

namespace game {

RunState::RunState() { Bind(method::TwoXCo, &RunState::RunTwoX); }

int RunState::FullArmour() { return StoredInt(key::PlayerMaxArmor, 1); }

int RunState::LevelThreshold(int level) {
  if (level <= 1) return 1000;
  if (level <= 4) return 2000;
  return 2500;
}

// Level 4 needs 2000 * 4 = 8000, level 5 needs 2500 * 5 = 12500.
int RunState::LevelGoal(int level) { return SaturatingProduct(LevelThreshold(level), level); }

void RunState::Start() {
  CoinsToAdAmount = StoredInt(key::CurrentDoubleCoinsPickupUpgrade, 2, 3) - 1;
  fullArmour_ = FullArmour();
  Health = fullArmour_;
  levelGoal_ = LevelGoal(StoredLevel());
}

void RunState::Watch(RunView* view) {
  // Null and repeated views are ignored, so a view is told once per change.
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) {
    views_.push_back(view);
  }
}

void RunState::Unwatch(RunView* view) { std::erase(views_, view); }

// Over a copy: a view may stop watching, or another begin, while it is told.
template <typename Tell>
void RunState::TellViews(Tell tell) {
  const std::vector<RunView*> views = views_;
  for (RunView* view : views) {
    // Checked against the live list, because a view removed by an earlier one in this round may
    // already be destroyed.
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) tell(*view);
  }
}

void RunState::Update() {
  if (!StopCountingDistance) DistanceCover += 50.0f * engine::Time::deltaTime;
}

void RunState::UpdatePlayCoins() {
  PlayCoins += CoinsToAdAmount;
  TellViews([](RunView& view) { view.PlayCoinsUpdated(); });
}

void RunState::UpdateKillScore(int score) { KillScore += TwoXIsOn ? 2 * score : score; }

engine::Routine RunState::RunTwoX() {
  TwoXIsOn = true;
  const PickupKind& twoX = *PickupTable::Named(tpl::TwoX);
  // A counter out of its range, below as above, counts as full.
  const int c = engine::Settings().GetInt(twoX.CounterKey());
  // A stored 5 lasts 5 seconds plus the extra; 1 or 12 lasts 11 plus the extra.
  co_await engine::WaitForSeconds{double((c >= 2 && c <= 10 ? c : 11) + twoX.extraSeconds)};
  TwoXIsOn = false;
}

void RunState::UpdateHealth(int decreaseorIncreasehealth) {
  // Protection stops damage only; healing still goes through.
  if (protected_ && decreaseorIncreasehealth > 0) return;
  // 64 bits: a heal by the full armour on a full bar may pass the int range.
  const int64_t next = int64_t(Health) - decreaseorIncreasehealth;
  Health = int(std::clamp<int64_t>(next, 0, fullArmour_));
  TellViews([&](RunView& view) { view.HealthUpdated(decreaseorIncreasehealth); });
  // Health is read again after the views were told, so a Revive made during HealthUpdated prevents
  // ArmourGone.
  if (Health <= 0) TellViews([](RunView& view) { view.ArmourGone(); });
}

// Full armour of 60 gives 60, 250 gives 100; the views are not told.
void RunState::Revive() { Health = std::min(100, fullArmour_); }

void RunState::BossFight(bool fighting) {
  StopCountingDistance = fighting;
  TellViews([&](RunView& view) { view.BossFightHud(fighting); });
}

void RunState::PlayTutorial() {
  TellViews([](RunView& view) { view.TutorialDue(); });
}

void RunState::SpeedingUp() {
  // Without a follower a boost changes nothing here.
  if (follower_) follower_->SpeedingUp();
}

void RunState::SpeedingNormal() {
  if (follower_) follower_->SpeedingNormal();
}

}  // namespace game
