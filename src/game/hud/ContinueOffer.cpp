/*
 * Lets a lost run go on, once for a video and once for coins, or sends it to the results. Offer
 * shows the ways still unused; a click or the video's callback records the outcome in the session
 * and calls EndContinueOffer, which starts ResumeGame or NotRewarded. The pauses in both use real
 * time, because game time is only set running again in ResumeGame. The run reference must be set
 * before any of this is called.
 */
#include "game/hud/ContinueOffer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RewardedVideos.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunPause.h"
#include "game/hud/RunResults.h"
#include "game/player/PlayerManager.h"

namespace game {

using engine::Time;

ContinueOffer::ContinueOffer() {
  Bind(method::NotRewarded, &ContinueOffer::NotRewarded);
  Bind(method::ResumeGame, &ContinueOffer::ResumeGame);
  Bind(method::OnPlayerCollision, &ContinueOffer::OnPlayerCollision);
}

void ContinueOffer::Offer() {
  const bool byVideo = !GameManager::session.RewardedForAd;
  const bool byCoins = !GameManager::session.RewardedForCoin;
  if (byVideo) SetShown(GameOverAdBtn, true);
  if (byCoins) SetShown(GameOverCoinBtn, true);
  // With both ways used there is nothing to offer, so the results are worked out at once.
  if (!byVideo && !byCoins) {
    run->results->StartCoroutine(method::Calculations);
  } else {
    SetShown(GameOverAdpanel, true);
  }
}

void ContinueOffer::OnAdTimeOver() { run->results->StartCoroutine(method::Calculations); }

void ContinueOffer::OnCoinsClick() {
  engine::SettingsStore& store = engine::Settings();
  const int coins = store.GetInt(key::TotalCoins);
  if (coins < kContinuePrice) {
    // Stored before the call below, which reads it to choose the message. Having exactly the price
    // is enough to pay.
    GameManager::session.NotRewardedFor = ContinueRefusal::kCoins;
    EndContinueOffer("NotRewarded");
    return;
  }
  store.SetInt(key::TotalCoins, coins - kContinuePrice);
  GameManager::session.RewardedForCoin = true;
  EndContinueOffer("Rewarded");
}

void ContinueOffer::OnTimerAdClick() {
  // Hidden so that the countdown cannot end the offer while the video is playing.
  SetShown(GameOverTimer, false);
  RewardedVideos::Show(*this, [](ContinueOffer* offer, engine::AdResult result) {
    if (!offer) return;  // no run left to go on with
    if (result == engine::AdResult::Finished) {
      GameManager::session.RewardedForAd = true;
      offer->EndContinueOffer("Rewarded");
    } else {
      GameManager::session.NotRewardedFor = ContinueRefusal::kAd;
      offer->EndContinueOffer("NotRewarded");
    }
  });
  // Quiet while the video plays; EndContinueOffer brings the sound back.
  engine::Engine::Get().audio().SetFloat(mixer::Sfx, -50.0f);
  engine::Engine::Get().audio().SetFloat(mixer::Music, -50.0f);
}

void ContinueOffer::EndContinueOffer(std::string result) {
  SetShown(GameOverTimer, false);
  const bool rewarded = result == "Rewarded";
  // Any other result text starts nothing and shows no message; only the buttons, timer and volumes
  // below are put back.
  if (rewarded || result == "NotRewarded") {
    SetShown(GameOverAdpanel, false);
    SetShown(run->GameOverPanel, false);
    if (rewarded) {
      Show(RewardedOrNotResultText, "resuming . . .");
    } else if (GameManager::session.NotRewardedFor == ContinueRefusal::kAd) {
      Show(RewardedOrNotResultText, "video not available");
    } else if (GameManager::session.NotRewardedFor == ContinueRefusal::kCoins) {
      Show(RewardedOrNotResultText, "not enough coins");
    }
    SetShown(RewardedOrNotPanel, true);
    StartCoroutine(rewarded ? method::ResumeGame : method::NotRewarded);
  }
  SetShown(GameOverAdBtn, false);
  SetShown(GameOverCoinBtn, false);
  // Shown again for the next offer, as Offer itself switches on only the buttons and the panel.
  SetShown(GameOverTimer, true);
  run->pause->ApplyVolumes();
}

engine::Routine ContinueOffer::NotRewarded() {
  // Leaves the refusal message up for two seconds before the results.
  co_await engine::WaitForSecondsRealtime{2.0};
  SetShown(RewardedOrNotPanel, false);
  run->results->StartCoroutine(method::Calculations);
}

engine::GameObject* ContinueOffer::ChosenCar() const {
  const int car = engine::Settings().GetInt(key::CurrentCar);
  // The stored car counts from 1, so car 3 is Cars[2]. A number outside the list gives null, which
  // the callers check.
  return car >= 1 && car <= int(run->Cars.size()) ? run->Cars[car - 1].get() : nullptr;
}

// While protected the car has no contact area: nothing hits it and it collects nothing.
void ContinueOffer::Protect(bool on) {
  run->state->Protect(on);
  engine::GameObject* car = ChosenCar();
  if (!car) return;
  if (auto* area = car->GetComponent<engine::BoxCollider2D>()) area->SetEnabled(!on);
  if (auto* manager = car->GetComponent<PlayerManager>()) SetShown(manager->NoCollision, on);
}

engine::Routine ContinueOffer::ResumeGame() {
  co_await engine::WaitForSecondsRealtime{2.0};
  SetShown(run->PlayerMovementSliderObj, true);
  // Comes before ShowArmour, which is given the health that the run has after the revival.
  run->state->Revive();
  run->hud->ShowArmour(run->state->GetHealth());
  if (engine::GameObject* car = ChosenCar()) car->SetActive(true);
  // Protection starts while game time is still to be set running, so the car is covered from its
  // first moment back on the road.
  Protect(true);
  SetShown(RewardedOrNotPanel, false);
  if (auto* engineSound =
          run->PlayerObj ? run->PlayerObj->GetComponent<engine::AudioSource>() : nullptr) {
    engineSound->Play();
  }
  run->state->StopCountingDistance = false;
  Time::timeScale = 1.0f;
  SetShown(run->PlayPanel, true);
  // Ends the protection after five seconds by way of OnPlayerCollision.
  Invoke(method::OnPlayerCollision, 5.0f);
  engine::Instantiate(CountdownSfxObj);
  GameManager::session.BoostIsOn = false;
}

void ContinueOffer::OnPlayerCollision() { Protect(false); }

}  // namespace game
