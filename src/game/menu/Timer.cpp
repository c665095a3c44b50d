#include "game/menu/Timer.h"

#include <algorithm>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuClock.h"
#include "game/menu/MenuTotals.h"
#include "game/run/DemoMode.h"

namespace game {

namespace {

using namespace std::chrono;

constexpr minutes kRefill(2);

// Two minutes counted down as "1 : 59" .. "0 : 1".
std::string TimeLeftText(seconds passed) {
  // With 61 seconds passed 59 are left, shown as 0 : 59; beyond two minutes it stays at 0 : 0.
  const hh_mm_ss<seconds> left(std::max(seconds(kRefill) - passed, seconds(0)));
  return "Get Key in " + std::to_string(left.minutes().count()) + " : " +
         std::to_string(left.seconds().count());
}

}  // namespace

Timer::Timer() {
  Bind(method::startTimer, &Timer::CountDown);
  Bind(method::startcort, &Timer::RestartCountdown);
}

void Timer::Start() {
  mui = engine::FindObjectOfType<MainUi>();
  if (DemoMode::TakeReturnToMenu()) {
    ReadStart();
  } else {
    StampStart();
  }
  if (engine::Settings().GetInt(key::TotalKeys) < kMaxKeys) {
    // Blank until the first tick, as after a grant: the scene's "Max Keys" is for full keys.
    ShowText("");
    StartCoroutine(method::startTimer);
    count = false;
  } else {
    count = true;
  }
}

void Timer::StampStart() {
  engine::SettingsStore& store = engine::Settings();
  store.SetString(key::Timeee, engine::Clock::Format(LocalNow()));
  ReadStart();
}

void Timer::ReadStart() {
  stDate = engine::Settings().GetString(key::Timeee);
  preDate = engine::Clock::Parse(stDate).value_or(LocalNow());
}

engine::Routine Timer::CountDown() {
  co_await engine::WaitForSecondsRealtime{1.0};
  while (!count) {
    // A clock set back would hold the countdown for as long as it went back.
    if (LocalNow() < preDate) StampStart();
    const seconds passed = SecondsSince(preDate);
    ShowText(TimeLeftText(passed));
    // A clock moved ahead past the refill moment grants the key now, and counts on from now.
    if (passed >= kRefill) {
      GrantKey();
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{1.0};
  }
}

void Timer::GrantKey() {
  engine::SettingsStore& store = engine::Settings();
  const int keys = SaturatingAdd(store.GetInt(key::TotalKeys), 1);
  store.SetInt(key::TotalKeys, keys);
  if (mui) {
    mui->totals->ShowKeys();
    mui->totals->ShowKeyIcons(keys);
  }
  if (keys >= kMaxKeys) {
    ShowText(kMaxKeysText);
  } else {
    ShowText("");
    StartCoroutine(method::startcort);
  }
  count = true;
}

engine::Routine Timer::RestartCountdown() {
  co_await engine::WaitForSecondsRealtime{0.1};
  StampStart();
  StartCoroutine(method::startTimer);
  count = false;
}

void Timer::ShowText(const std::string& text) {
  if (timerText) timerText->SetText(text);
}

}  // namespace game
