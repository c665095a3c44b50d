#include "game/state/RunState.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/StoredInt.h"
#include "game/state/BoostFollower.h"
#include "game/state/RunView.h"

namespace game {

RunState::RunState() { Bind(method::TwoXCo, &RunState::RunTwoX); }

int RunState::FullArmour() { return StoredInt(key::PlayerMaxArmor, 1); }

void RunState::Start() {
  CoinsToAdAmount = StoredInt(key::CurrentDoubleCoinsPickupUpgrade, 2, 3) - 1;
  fullArmour_ = FullArmour();
  Health = fullArmour_;
}

void RunState::Update() {
  if (!StopCountingDistance) DistanceCover += 50.0f * engine::Time::deltaTime;
}

void RunState::UpdatePlayCoins() {
  PlayCoins += CoinsToAdAmount;
  if (view_) view_->PlayCoinsUpdated();
}

void RunState::UpdateKillScore(int score) { KillScore += TwoXIsOn ? 2 * score : score; }

engine::Routine RunState::RunTwoX() {
  TwoXIsOn = true;
  int c = engine::Settings().GetInt(key::CurrentTwoXPickupUpgrade);
  co_await engine::WaitForSeconds{c >= 2 && c <= 10 ? c + 2.0 : 13.0};
  TwoXIsOn = false;
}

void RunState::UpdateHealth(int decreaseorIncreasehealth) {
  if (protected_ && decreaseorIncreasehealth > 0) return;
  // 64 bits: a heal by the full armour on a full bar may pass the int range.
  const int64_t next = int64_t(Health) - decreaseorIncreasehealth;
  Health = int(std::clamp<int64_t>(next, 0, fullArmour_));
  if (view_) view_->HealthUpdated(decreaseorIncreasehealth);
  if (Health <= 0 && view_) view_->ArmourGone();
}

void RunState::Revive() { Health = std::min(100, fullArmour_); }

void RunState::BossFight(bool fighting) {
  StopCountingDistance = fighting;
  if (view_) view_->BossFightHud(fighting);
}

void RunState::PlayTutorial() {
  if (view_) view_->TutorialDue();
}

void RunState::SpeedingUp() {
  if (follower_) follower_->SpeedingUp();
}

void RunState::SpeedingNormal() {
  if (follower_) follower_->SpeedingNormal();
}

}  // namespace game
