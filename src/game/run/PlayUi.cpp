/*
 * Runs the screen of a run: counters, health, pause, tutorial and game over. Awake shows the
 * chosen car and drone, Start fills the bars from the saved settings, and Update counts the
 * distance until StopCountingDistance is set. Health reaching zero shuts off the steering and
 * schedules OnGameOver a second later, which freezes time and shows the results. Panels switch
 * together with Time::timeScale, so a new way in or out of a panel must set both.
 */
#include "game/run/PlayUi.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Api.h"
#include "engine/platform/AdService.h"
#include "engine/platform/StorePage.h"
#include "engine/time/Time.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/core/RoadTheme.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"

namespace game {

namespace {

using engine::Time;

void SetShown(const PlayUi::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const PlayUi::TextRef& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The number pattern "00": rounded to a whole number, at least two digits.
std::string TwoDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
  return text;
}

}  // namespace

// Invoke and StartCoroutine find methods by these names: Awake starts "ShowBanner" and
// UpdateHealth schedules method::OnGameOver. A name changed here must change at its callers too.
PlayUi::PlayUi() {
  Bind(method::OnGameOver, &PlayUi::OnGameOver);
  Bind(method::PlayTutorial, &PlayUi::PlayTutorial);
  Bind(method::TwoXCo, &PlayUi::TwoXCo);
  Bind("ShowBanner", &PlayUi::ShowBanner);
  Bind("OnPause", &PlayUi::OnPause);
  Bind("OnResume", &PlayUi::OnResume);
  Bind("Home", &PlayUi::Home);
  Bind("Restart", &PlayUi::Restart);
  Bind("close", &PlayUi::close);
  Bind("turnOff", &PlayUi::turnOff);
  Bind("Sfx", &PlayUi::Sfx);
  Bind("Music", &PlayUi::Music);
  Bind("PlayerControlSensitivity", &PlayUi::PlayerControlSensitivity);
  Bind("RateUs", &PlayUi::RateUs);
}

// Level 1 and below need 1000, levels 2 to 4 need 2000, and from 5 on it stays at 2500.
int PlayUi::LevelThreshold(int level) {
  if (level <= 1) return 1000;
  if (level <= 4) return 2000;
  return 2500;
}

// Choices count from 1, so 3 shows objects[2]; 0 or a number past the end shows nothing. The
// others are not hidden here.
void PlayUi::ShowOnly(const std::vector<ObjectRef>& objects, int chosen) {
  if (chosen >= 1 && chosen <= int(objects.size())) SetShown(objects[chosen - 1], true);
}

void PlayUi::Awake() {
  engine::SettingsStore& store = engine::Settings();
  // A static outlives the scene, so a boost from the last run would otherwise still be on.
  GameManager::BoostIsOn = false;
  GameManager::CurrentRoad = RoadTheme::ForLevel(store.GetInt("Level"));
  ShowOnly(Drones, store.GetInt("CurrentDrone"));
  ShowOnly(Cars, store.GetInt("CurrentCar"));
  StartCoroutine("ShowBanner");
}

// Looks twice a second until the placement is ready; as a coroutine it holds up nothing else while
// it waits.
engine::Routine PlayUi::ShowBanner() {
  engine::AdService& ads = engine::Ads();
  while (!ads.IsReady(placementId)) co_await engine::WaitForSeconds{0.5};
  ads.ShowBanner(placementId);
}

void PlayUi::ApplySound(const char* key, engine::Slider* slider) {
  engine::SettingsStore& store = engine::Settings();
  // The first time, 0 is stored, so the mixer and the slider both start from a saved value.
  if (!store.HasKey(key)) store.SetFloat(key, 0.0f);
  engine::Engine::Get().audio().SetFloat(key, store.GetFloat(key));
  // Set without notifying, so that filling in the slider does not count as the player moving it.
  if (slider) slider->SetValueWithoutNotify(store.GetFloat(key));
}

void PlayUi::Start() {
  engine::SettingsStore& store = engine::Settings();
  // An upgrade level of 2 makes each coin pickup worth 1, a level of 5 makes it worth 4.
  CoinsToAdAmount = store.GetInt("CurrentDoubleCoinsPickupUpgrade") - 1;
  ApplySound(mixer::Sfx, SFXSlider.get());
  ApplySound(mixer::Music, MusicSlider.get());
  // Pause and game over leave the scale at 0, and neither Home nor Restart sets it back before
  // loading a scene.
  Time::timeScale = 1.0f;
  Show(PlayCoinsText, std::to_string(PlayCoins));

  int armour = store.GetInt("PlayerMaxArmor");
  if (auto* bar = HealthSlider.get()) {
    // The range is set before the value, so the bar starts full at the saved armour.
    bar->SetMaxValue(float(armour));
    bar->SetValue(float(armour));
  }
  int level = store.GetInt("Level");
  if (auto* bar = LevelSlider.get()) {
    bar->SetMinValue(0.0f);
    bar->SetMaxValue(float(LevelBarMax(level)));
    bar->SetValue(float(store.GetInt("CurrentLevelScore")));
  }
  Show(CurrentLevelText, std::to_string(level));

  Show(ResultDistanceCoverText, "0 m");
  Show(ResultKillScoreText, "0");
  Show(ResultTotalScoreText, "0");
  Show(ResultCoinsText, "0");
  Show(ResultHighScoreText, std::to_string(store.GetInt("HighScore")));
  if (auto* slider = PlayerControlSensitivitySlider.get()) {
    slider->SetValueWithoutNotify(store.GetFloat("Sensitivity"));
  }
}

void PlayUi::Update() {
  if (StopCountingDistance) return;
  // 50 metres a second: a frame of 0.02 s adds 1.
  DistanceCover += 50.0f * Time::deltaTime;
  Show(DistanceCoverText, TwoDigits(DistanceCover));
}

void PlayUi::OnApplicationFocus(bool focused) {
  // Only a run in play pauses; a paused run or the game-over screen stays as it is.
  if (!focused && PlayPanel && PlayPanel->activeSelf()) OnPause();
}

void PlayUi::UpdatePlayCoins() {
  engine::Animator* counter = CoinsUpAnimator.get();
  if (counter && counter->gameObject().activeInHierarchy()) {
    counter->SetTrigger(anim::Cup);
    // Coins picked up in quick succession do not restart a sound that is still playing.
    if (auto* sound = CoinUpSfx.get(); sound && !sound->isPlaying()) sound->Play();
  }
  PlayCoins += CoinsToAdAmount;
  Show(PlayCoinsText, std::to_string(PlayCoins));
}

void PlayUi::UpdateKillScore(int score) { KillScore += TwoXIsOn ? 2 * score : score; }

void PlayUi::UpdateHealth(int decreaseorIncreasehealth) {
  SetShown(Damage, true);
  engine::Slider* bar = HealthSlider.get();
  if (!bar) return;
  // A positive amount takes health, a negative one gives it: at 90 of 100, -20 makes 110, which is
  // capped at 100.
  float next = bar->value() - float(decreaseorIncreasehealth);
  bar->SetValue(bar->maxValue() < next ? bar->maxValue() : next);
  if (bar->value() > 0.0f) return;

  bar->SetValue(0.0f);
  if (engine::GameObject* steering = PlayerMovementSliderObj.get()) {
    // The steering lets go first, which stops the firing.
    if (auto* movement = steering->GetComponent<PlayerSliderMovement>()) movement->OnUp();
    steering->SetActive(false);
  }
  // Comes after OnUp, which by the slider's own description slows the game, so that the last
  // second runs at normal speed.
  Time::timeScale = 1.0f;
  if (auto* car = engine::FindObjectOfType<PlayerManager>()) car->OnGameOverPlayer();
  Invoke(method::OnGameOver, 1.0f);
}

// Four prompts lasting 4, 2, 4 and 2 seconds, 12 in all, with no distance counted. The traffic
// starts only after the last one.
engine::Routine PlayUi::PlayTutorial() {
  StopCountingDistance = true;
  SetShown(PlayTutorialPanel, true);
  SetShown(HoldYourFingerOnScreen, true);
  co_await engine::WaitForSeconds{4.0};
  SetShown(HoldYourFingerOnScreen, false);
  SetShown(Great, true);
  co_await engine::WaitForSeconds{2.0};
  SetShown(Great, false);
  SetShown(SwipeLeftRight, true);
  co_await engine::WaitForSeconds{4.0};
  SetShown(SwipeLeftRight, false);
  SetShown(GetReady, true);
  co_await engine::WaitForSeconds{2.0};
  SetShown(GetReady, false);
  // Saved only here, so a run left during the prompts does not mark the tutorial as done.
  engine::Settings().SetString("IsPlayTutorial", "No");
  if (EnemyVehiclePooling* traffic = EnemyVehiclePooling::instance.get()) {
    traffic->StartCoroutine(method::startinsvehicle);
  }
  SetShown(PlayTutorialPanel, false);
  StopCountingDistance = false;
}

engine::Routine PlayUi::TwoXCo() {
  TwoXIsOn = true;
  int c = engine::Settings().GetInt("CurrentTwoXPickupUpgrade");
  // Levels 2 to 10 last 4 to 12 seconds, level 5 for example 7; any other value gives 13.
  co_await engine::WaitForSeconds{c >= 2 && c <= 10 ? c + 2.0 : 13.0};
  TwoXIsOn = false;
}

// Hiding PlayPanel also keeps a later loss of focus from pausing again, since OnApplicationFocus
// checks that panel.
void PlayUi::OnPause() {
  SetShown(PlayPanel, false);
  SetShown(PausePanel, true);
  Time::timeScale = 0.0f;
}

void PlayUi::OnResume() {
  SetShown(PlayPanel, true);
  SetShown(PausePanel, false);
  Time::timeScale = 1.0f;
}

void PlayUi::Home() {
  GameManager::Instance()->StopBgMusic();
  engine::LoadScene(scene::Main);
}

void PlayUi::Restart() {
  engine::SettingsStore& store = engine::Settings();
  int keys = store.GetInt("TotalKeys");
  // Without a key the run's scene stays and the video panel opens; otherwise one key is spent, 3
  // becoming 2.
  if (keys <= 0) {
    SetShown(watchVideoPanel, true);
    return;
  }
  engine::LoadScene(scene::Play);
  store.SetInt("TotalKeys", keys - 1);
}

void PlayUi::close() { SetShown(watchVideoPanel, false); }

// Hides the car that Awake showed, by the same count from 1.
void PlayUi::turnOff() {
  int car = engine::Settings().GetInt("CurrentCar");
  if (car >= 1 && car <= int(Cars.size())) SetShown(Cars[car - 1], false);
}

// Heard at once and saved under the key that ApplySound reads at the next Start.
void PlayUi::Sfx(float SfxValue) {
  engine::Engine::Get().audio().SetFloat(mixer::Sfx, SfxValue);
  engine::Settings().SetFloat(mixer::Sfx, SfxValue);
}

void PlayUi::Music(float MusicValue) {
  engine::Engine::Get().audio().SetFloat(mixer::Music, MusicValue);
  engine::Settings().SetFloat(mixer::Music, MusicValue);
}

void PlayUi::PlayerControlSensitivity(float sensitivity) {
  engine::Settings().SetFloat("Sensitivity", sensitivity);
}

void PlayUi::OnGameOver() {
  StopCountingDistance = true;
  Time::timeScale = 0.0f;
  SetShown(PlayPanel, false);
  SetShown(GameOverPanel, true);
  // The cast drops the fraction: 812.9 shows as "812 m".
  Show(ResultDistanceCoverText, std::to_string(static_cast<int>(DistanceCover)) + " m");
}

void PlayUi::RateUs() { engine::StorePage::Open(GameConfig::Current().storePage); }

}  // namespace game
