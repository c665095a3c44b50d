#include "game/menu/TitleScreen.h"

#include "engine/core/Api.h"
#include "engine/platform/AdService.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/RoadTheme.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

TitleScreen::TitleScreen() { Bind("ShowBanner", &TitleScreen::ShowBanner); }

engine::Routine TitleScreen::ShowBanner() {
  engine::AdService& ads = engine::Ads();
  while (!ads.IsReady(placementId)) co_await engine::WaitForSeconds{0.5};
  ads.ShowBanner(placementId);
}

void TitleScreen::Start() {
  engine::Ads().Initialize(GameConfig::Current().adGameId, false);
  StartCoroutine("ShowBanner");
  engine::SettingsStore& store = engine::Settings();
  Show(CoinsText, std::to_string(store.GetInt("TotalCoins")));
  Show(KeysText, std::to_string(store.GetInt("TotalKeys")));
  Show(DiamondsText, std::to_string(store.GetInt("TotalDiamonds")));
  Show(LevelText, "LEVEL " + std::to_string(store.GetInt("Level")));
  Show(HighScoreText, "BEST " + std::to_string(store.GetInt("HighScore")));
  GameManager::CurrentRoad = RoadTheme::MenuMusicFor(store.GetInt("Level"));
  // Coming back from a run, the music that plays goes on.
  GameManager* manager = GameManager::Instance();
  if (!manager->musicPlayer() || !manager->musicPlayer()->isPlaying()) manager->PlayBgMusic();
}

}  // namespace game
