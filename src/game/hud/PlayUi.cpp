// The run controller's work: the HUD following the run's state, the end of the armour, the
// game-over screen, home and restart; the panels' controllers do the rest.

#include "game/hud/PlayUi.h"

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Banner.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RoadTheme.h"
#include "game/core/StoredInt.h"
#include "game/effects/PadRumble.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/KeyForVideo.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunPause.h"
#include "game/hud/RunResults.h"
#include "game/hud/RunTutorial.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"

namespace game {

using engine::Time;

PlayUi* PlayUi::AddTo(engine::GameObject& object) {
  auto* run = object.AddComponent<PlayUi>();
  run->hud = object.AddComponent<RunHud>();
  run->pause = object.AddComponent<RunPause>();
  run->tutorial = object.AddComponent<RunTutorial>();
  run->offer = object.AddComponent<ContinueOffer>();
  run->results = object.AddComponent<RunResults>();
  run->keyForVideo = object.AddComponent<KeyForVideo>();
  // These four controllers reach the run's state and each other's panels through this pointer, so
  // it has to be set before any of their methods run. The HUD and the key panel hold no pointer
  // back.
  run->pause->run = run->tutorial->run = run->offer->run = run->results->run = run;
  return run;
}

PlayUi::PlayUi() {
  // StartCoroutine and Invoke below find these two methods by the names bound here.
  Bind(method::OnGameOver, &PlayUi::OnGameOver);
  Bind(method::ShowBanner, &PlayUi::ShowBanner);
}

// Shows element chosen - 1 and leaves the others as they are: 2 shows objects[1], while 0 or a
// number past the end shows nothing.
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
  // Paired with Unwatch in OnDestroy, so the state does not go on calling a view that is gone.
  if (state) state->Watch(this);
}

void PlayUi::OnDestroy() {
  if (state) state->Unwatch(this);
}

engine::Routine PlayUi::ShowBanner() { return Banner::ShowWhenReady(placementId); }

void PlayUi::Start() {
  pause->ApplyVolumes();
  // Pausing and game over set the time scale to 0, and Home and Restart load a scene without
  // putting it back, so each run sets it on starting.
  Time::timeScale = 1.0f;
  hud->Prepare(*state, StoredLevel());
  results->ShowStart();
  pause->ShowSensitivity();
}

void PlayUi::Update() {
  if (!state->StopCountingDistance) hud->ShowDistance(state->DistanceCover);
}

void PlayUi::OnApplicationFocus(bool focused) {
  // Losing focus during the game-over screen changes no panel, because OnPause acts only while the
  // play panel is active.
  if (!focused) pause->OnPause();
}

void PlayUi::PlayCoinsUpdated() { hud->ShowCoins(state->PlayCoins); }

void PlayUi::HealthUpdated(int amount) {
  SetShown(hud->Damage, true);
  // Only a positive amount brings the hit's effect and rumble; the armour bar is read afresh from
  // the state for any amount.
  if (amount > 0) {
    engine::Instantiate(tpl::HitSfx);
    PadRumble::Kick(PadRumble::kHit);
  }
  hud->ShowArmour(state->GetHealth());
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
  // The wreck plays on for a second at normal speed before OnGameOver stops the time.
  Invoke(method::OnGameOver, 1.0f);
}

void PlayUi::BossFightHud(bool fighting) { hud->ShowCounters(!fighting); }

void PlayUi::Home() {
  GameManager::Instance()->StopBgMusic();
  engine::LoadScene(scene::Main);
}

// A restart costs one key: with 3 stored, the new run loads and 2 remain. With none, the key panel
// opens and the request flag stays clear, so the button works again once a video has brought a
// key.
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

// [SECTION] Game over

void PlayUi::OnGameOver() {
  // From here Update leaves the distance label alone.
  state->StopCountingDistance = true;
  Time::timeScale = 0.0f;
  // A pause asked for on this very frame gives way to the offer: the two never stand together.
  SetShown(pause->PausePanel, false);
  SetShown(PlayPanel, false);
  SetShown(GameOverPanel, true);
  // Comes last, since the offer may go straight to the results, which need the game-over panel
  // showing.
  offer->Offer();
}

}  // namespace game
