// When a daily reward is due and how much it pays: the five-day cycle, the countdown to the next,
// the badge, and dates in the save that cannot be read or lie in the future.

#include "game/menu/DailyRewardHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuClock.h"
#include "game/menu/MenuTotals.h"

namespace game {

namespace {

using namespace std::chrono;

void SetShown(const DailyRewardHandler::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const DailyRewardHandler::TextRef& label, const std::string& text) {
  if (label) label->SetText(text);
}

bool IsDue(engine::LocalTime since) { return SecondsSince(since) >= days(1); }

// The time until a day has passed since the last collection. A stored time ahead of the clock
// (a clock set back) leaves more than a day to wait, and the hours show it.
std::string TimeLeftText(engine::LocalTime since) {
  // Passed time is rounded down, so zero does not show before the reward is due. After 3661
  // seconds, 86400 - 3661 = 82739 remain, shown as "time left 22 : 58 : 59".
  const seconds passed = floor<seconds>(LocalNow() - since);
  const hh_mm_ss<seconds> left(std::max(seconds(days(1)) - passed, seconds(0)));
  return "time left " + std::to_string(left.hours().count()) + " : " +
         std::to_string(left.minutes().count()) + " : " + std::to_string(left.seconds().count());
}

}  // namespace

DailyRewardHandler::DailyRewardHandler() {
  Bind(method::CoinsRewarded, &DailyRewardHandler::CoinsRewarded);
  Bind(method::Counting, &DailyRewardHandler::Counting);
}

void DailyRewardHandler::Start() {
  mui = engine::FindObjectOfType<MainUi>();
  TakeLabelsFromMenu();
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key::PlayDate))
    store.SetString(key::PlayDate, engine::Clock::Format(LocalNow()));
  if (!store.HasKey(key::Day)) store.SetInt(key::Day, 1);
  oldDate = ReadPlayDate();
  engine::Log::Debug("LastDay: " + engine::Clock::Format(oldDate));
  engine::Log::Debug("CurrDay: " + engine::Clock::Format(LocalNow()));
  ShowCycle(store.GetInt(key::Day));
  if (IsDue(oldDate)) {
    ShowDue();
    return;
  }
  StartCounting = false;
  StartCoroutine(method::Counting);
  ShowCollectable(false);
}

void DailyRewardHandler::TakeLabelsFromMenu() {
  if (!mui) return;
  if (!MainTotalCoins) MainTotalCoins = mui->totals->MainTotalCoins;
  if (!UpgradeTotalCoins) UpgradeTotalCoins = mui->totals->UpgradeTotalCoins;
  if (!LuckyDrawTotalCoins) LuckyDrawTotalCoins = mui->totals->LuckyDrawTotalCoins;
}

engine::LocalTime DailyRewardHandler::ReadPlayDate() {
  engine::SettingsStore& store = engine::Settings();
  const std::string text = store.GetString(key::PlayDate);
  if (auto date = engine::Clock::Parse(text)) return *date;
  // Only an edited store gets here: waiting a fresh day is the choice that gives nothing away.
  const engine::LocalTime now = LocalNow();
  engine::Log::Warn("PlayDate \"" + text + "\" is not a date; the daily reward waits a day from " +
                    engine::Clock::Format(now));
  store.SetString(key::PlayDate, engine::Clock::Format(now));
  return floor<seconds>(now);
}

void DailyRewardHandler::ShowDue() {
  ShowCollectable(true);
  Show(RewardInNext, kDueText);
  StartCounting = true;
}

void DailyRewardHandler::ShowCycle(int day) {
  for (int i = 1; i <= kDays; ++i) {
    SetShown(*Marker(i), i == day);
    SetShown(Collected[size_t(i - 1)], Marker(day) && i < day);
  }
  if (Marker(day)) Show(NextRewardText, "Up next: " + std::to_string(kCoins[day - 1]) + " coins");
}

void DailyRewardHandler::ShowCollectable(bool due) {
  SetShown(CollectDailyRewardObj, due);
  SetShown(GiftBadge, due);
  const bool confirming = CoinsRewardedPanel && CoinsRewardedPanel->activeSelf();
  const bool inCycle = Marker(engine::Settings().GetInt(key::Day)) != nullptr;
  SetShown(NextRewardObj, !due && !confirming && inCycle);
}

DailyRewardHandler::ObjectRef* DailyRewardHandler::Marker(int day) {
  ObjectRef* markers[] = {&Day1, &Day2, &Day3, &Day4, &Day5};
  return day >= 1 && day <= kDays ? markers[day - 1] : nullptr;
}

void DailyRewardHandler::OnDailyCoinsReward() {
  SetShown(MainPanel, false);
  SetShown(DailyRewardPanel, true);
}

void DailyRewardHandler::BackToMain() {
  SetShown(MainPanel, true);
  SetShown(DailyRewardPanel, false);
}

void DailyRewardHandler::CollectDailyReward() {
  engine::Log::Debug("New Reward!");
  engine::SettingsStore& store = engine::Settings();
  // The day claimed and its coins go to the save together: a crash between them would lose the
  // reward until the next day.
  store.Batch([&] {
    store.SetString(key::PlayDate, engine::Clock::Format(LocalNow()));
    const int day = store.GetInt(key::Day);
    if (Marker(day)) {
      const int coins = kCoins[day - 1];
      const int total = SaturatingAdd(store.GetInt(key::TotalCoins), coins);
      store.SetInt(key::TotalCoins, total);
      if (mui) Show(mui->totals->MainTotalCoins, std::to_string(total));
      const int next = std::min(day + 1, kDays);
      store.SetInt(key::Day, next);
      ShowCycle(next);
      Show(CoinsRewardedText, std::to_string(coins) + " Coins Rewarded");
    }
  });
  if (MainTotalCoins) {
    Show(UpgradeTotalCoins, MainTotalCoins->text());
    Show(LuckyDrawTotalCoins, MainTotalCoins->text());
  }
  oldDate = ReadPlayDate();
  SetShown(CoinsRewardedPanel, true);
  ShowCollectable(false);
  StartCounting = false;
  // Never two countdowns, should this be called while one runs.
  StopCoroutine(method::Counting);
  StartCoroutine(method::Counting);
  Invoke(method::CoinsRewarded, 2.0f);
}

void DailyRewardHandler::CoinsRewarded() {
  SetShown(CoinsRewardedPanel, false);
  ShowCollectable(StartCounting);
}

engine::Routine DailyRewardHandler::Counting() {
  // Real seconds keep the countdown going even when a run left from its pause panel has set the
  // time scale to 0.
  co_await engine::WaitForSecondsRealtime{1.0};
  while (!StartCounting) {
    Show(RewardInNext, TimeLeftText(oldDate));
    if (IsDue(oldDate)) {
      // Replaces the time just written with the due text and shows the collect object.
      ShowDue();
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{1.0};
  }
}

}  // namespace game
