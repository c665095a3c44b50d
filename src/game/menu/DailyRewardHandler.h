#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class MainUi;

// Coins once a day on a five-day cycle of growing amounts; between two collections its panel
// counts down to the next one. A day means 24 hours since the last collection.
class DailyRewardHandler : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;

  // Coins paid on days 1 to 5 of the cycle; every day after the fifth pays the fifth's.
  static constexpr int kDays = 5;
  static constexpr int kCoins[kDays] = {200, 400, 600, 800, 2000};
  static constexpr const char* kDueText = "time left 00 : 00 : 00 ";

  ObjectRef Day1, Day2, Day3, Day4, Day5;
  // A tick on each day's tile, shown on the days of the cycle already collected.
  std::array<ObjectRef, kDays> Collected;
  ObjectRef MainPanel, DailyRewardPanel;
  ObjectRef CoinsRewardedPanel;
  TextRef CoinsRewardedText;
  ObjectRef CollectDailyRewardObj;
  // Where the collect button stands, while none is due: what the next reward pays.
  ObjectRef NextRewardObj;
  TextRef NextRewardText;
  ObjectRef GiftBadge;  // on the menu's gift button: a reward waits to be collected
  TextRef RewardInNext;
  // Labels the scene leaves unset are taken from the menu's on the first frame.
  TextRef MainTotalCoins, UpgradeTotalCoins, LuckyDrawTotalCoins;
  engine::LocalTime oldDate{};
  bool StartCounting = false;
  engine::Ref<MainUi> mui;

  DailyRewardHandler();
  void Start() override;

  void OnDailyCoinsReward();
  void BackToMain();
  void CollectDailyReward();
  void CoinsRewarded();

 private:
  engine::Routine Counting();
  void TakeLabelsFromMenu();
  // The last collection; a stored text that is no date restarts the wait from now.
  engine::LocalTime ReadPlayDate();
  void ShowDue();
  // The day collected next: its marker, the ticks of the days before it and what it pays.
  void ShowCycle(int day);
  // The collect button and the gift's badge while a reward is due; otherwise, once the
  // confirmation has gone, what the next one pays.
  void ShowCollectable(bool due);
  ObjectRef* Marker(int day);
};

}  // namespace game
