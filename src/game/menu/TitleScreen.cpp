/*
 * Fills the menu's labels from the settings store and turns a press of play into a run paid for
 * with one key. Start asks the ad service to initialise before it starts the banner routine. With
 * no key left, OnPlayPressed shows the no-keys panel, which CloseNoKeys hides, and changes nothing
 * in the store.
 */
#include "game/menu/TitleScreen.h"

#include "engine/core/Api.h"
#include "engine/platform/AdService.h"
#include "game/core/Banner.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/core/RoadTheme.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

TitleScreen::TitleScreen() {
  // StartCoroutine finds ShowBanner through this name, so the two strings must match.
  Bind("ShowBanner", &TitleScreen::ShowBanner);
  Bind("OnPlayPressed", &TitleScreen::OnPlayPressed);
  Bind("CloseNoKeys", &TitleScreen::CloseNoKeys);
}

void TitleScreen::OnPlayPressed() {
  GameManager::Instance()->PlayBgMusic();
  engine::SettingsStore& store = engine::Settings();
  int keys = store.GetInt("TotalKeys");
  // Zero or less stops here, so the keys - 1 stored below can't go negative: the last key leaves
  // 0.
  if (keys <= 0) {
    if (keyBuysWhenPlayUnable) keyBuysWhenPlayUnable->SetActive(true);
    return;
  }
  store.SetString("CarNumber" + std::to_string(CurrentCarShowing) + "Selected", "Yes");
  store.SetInt("CurrentCar", CurrentCarShowing);
  engine::LoadScene(scene::Play);
  store.SetInt("TotalKeys", keys - 1);
  Show(KeysText, std::to_string(keys - 1));
}

void TitleScreen::CloseNoKeys() {
  if (keyBuysWhenPlayUnable) keyBuysWhenPlayUnable->SetActive(false);
}

engine::Routine TitleScreen::ShowBanner() { return Banner::ShowWhenReady(placementId); }

void TitleScreen::Start() {
  engine::Ads().Initialize(GameConfig::Current().adGameId, false);
  StartCoroutine("ShowBanner");
  engine::SettingsStore& store = engine::Settings();
  Show(CoinsText, std::to_string(store.GetInt("TotalCoins")));
  Show(KeysText, std::to_string(store.GetInt("TotalKeys")));
  Show(DiamondsText, std::to_string(store.GetInt("TotalDiamonds")));
  Show(LevelText, "LEVEL " + std::to_string(store.GetInt("Level")));
  Show(HighScoreText, "BEST " + std::to_string(store.GetInt("HighScore")));
  // Set before the music check, so that the menu's choice is in place if PlayBgMusic runs.
  GameManager::CurrentRoad = RoadTheme::MenuMusicFor(store.GetInt("Level"));
  // Coming back from a run, the music that plays goes on.
  GameManager* manager = GameManager::Instance();
  if (!manager->musicPlayer() || !manager->musicPlayer()->isPlaying()) manager->PlayBgMusic();
}

}  // namespace game
