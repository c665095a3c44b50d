/*
 * Chooses what greets the player when the menu loads. Start gives each promotion without a stored
 * mark a "No" and runs LoadAd, which on the session's first load gathers the unfollowed ones into
 * ii and opens one at random. On later loads, or with none left, ShowInstructions picks a message
 * instead. The session flags limit this within a launch, while the stored marks remember which
 * promotions were followed.
 */
#include "game/menu/HandleAds.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AdService.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StorePage.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

namespace {

std::string ShownKey(size_t n) { return "Ad" + std::to_string(n) + "Shown"; }

}  // namespace

HandleAds::HandleAds() { Bind(method::LoadAd, &HandleAds::LoadAd); }

void HandleAds::Start() {
  engine::SettingsStore& store = engine::Settings();
  for (size_t n = 1; n <= AdsToShowList.size(); ++n) {
    // An existing mark is kept, so a promotion already followed stays at "Yes".
    if (store.HasKey(ShownKey(n))) continue;
    store.SetString(ShownKey(n), "No");
    engine::Log::Debug(std::to_string(n));
  }
  StartCoroutine(method::LoadAd);
}

engine::Routine HandleAds::LoadAd() {
  if (!GameManager::session.IsGameStart) {
    ShowInstructions();
    co_return;
  }
  // Cleared before the first wait, so a menu loaded again meanwhile goes straight to the message.
  GameManager::session.IsGameStart = false;
  for (size_t n = 1; n <= AdsToShowList.size(); ++n) {
    if (engine::Settings().GetString(ShownKey(n)) == "No") ii.push_back(AdsToShowList[n - 1]);
  }
  SetShown(RefreshPanel, true);
  co_await engine::WaitForSeconds{2.0};
  SetShown(RefreshPanel, false);
  // Nothing opens over a video that is still playing.
  while (engine::Ads().IsShowing()) co_await engine::NextFrame{};
  if (ii.empty()) {
    ShowInstructions();
    co_return;
  }
  // The draw needs at least one entry, which the empty test above ensures.
  SetShown(ii[size_t(engine::Rand().Range(0, int(ii.size())))], true);
}

// Showing either message uses up the welcome back, so the tutorial's is not followed by it in the
// same launch.
void HandleAds::ShowInstructions() {
  const char* message = nullptr;
  if (engine::Settings().GetString(key::IsMainTutorial) == "Yes") {
    message = kTutorialMessage;
  } else if (GameManager::session.WelcomeBack) {
    message = kWelcomeBackMessage;
  }
  if (!message) return;
  Show(InstructionsDesText, message);
  SetShown(InstructionsPanel, true);
  GameManager::session.WelcomeBack = false;
}

void HandleAds::LetsGo() {
  SetShown(InstructionsPanel, false);
  engine::Settings().SetString(key::IsMainTutorial, "No");
}

void HandleAds::Tamberlyn() {
  engine::Settings().SetString(ShownKey(1), "Yes");
  if (!AdsToShowList.empty()) SetShown(AdsToShowList[0], false);
  engine::StorePage::Open(GameConfig::Current().siblingPage);
  ii.clear();
  ShowInstructions();
}

// Only hides the panel: the mark stays as it was, so an unfollowed promotion can come up in a
// later launch.
void HandleAds::CloseAd(std::string name) {
  if (name == menu::Tamberlyn && !AdsToShowList.empty()) SetShown(AdsToShowList[0], false);
}

}  // namespace game
