// The lucky draw's play: the prize odds, a draw bought with coins or by a video, the highlight
// running over the tiles to its prize, and what each prize gives.

#include "game/menu/LuckyDraw.h"

#include "engine/core/Random.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RewardedVideos.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/GaragePickups.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

namespace {

constexpr engine::Rgba kPrizeYellow{255, 221, 51, 255};
constexpr engine::Rgba kPlain{255, 255, 255, 255};

// The odds, in the order the bounds are tested: up to `upTo` wins prize number `prize`.
struct Odds {
  // A cumulative bound: a prize's chance is its bound less the one before, so the rows must stay
  // in rising order.
  float upTo;
  int prize;
};
// Prize 4 has 70 percent, prize 1 has 2, and the other six rows have 4 each. The 4 percent above
// 0.96 fall to kTopPrize.
constexpr Odds kOdds[] = {{0.70f, 4}, {0.74f, 8}, {0.78f, 7}, {0.82f, 5},
                          {0.86f, 3}, {0.88f, 1}, {0.92f, 2}, {0.96f, 9}};
constexpr int kTopPrize = 6;  // the side weapon, above every bound

constexpr int kDronePrize = 9;

// Zero means that the prize is not coins, and AwardPrize relies on it to go on to the other kinds.
int CoinsOf(int prize) {
  switch (prize) {
    case 4:
      return 225;
    case 8:
      return 250;
    case 2:
      return 500;
    default:
      return 0;
  }
}

// A tile's prize or its highlight, scaled about its middle.
template <class Part>
void Scale(const engine::Ref<Part>& part, float scale) {
  if (part) part->transform().localScale = glm::vec3(scale, scale, 1.0f);
}

void Tint(const MenuRefs::ObjectRef& object, engine::Rgba color) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->color = color;
}

void SetLit(const MenuRefs::ImageRef& highlight, bool lit) {
  if (highlight) highlight->SetEnabled(lit);
}

}  // namespace

// StartCoroutine is given these names, so they must be bound before a draw can start.
LuckyDraw::LuckyDraw() {
  Bind(method::ProcessLuckyDraw, &LuckyDraw::ProcessLuckyDraw);
  Bind(method::LuckyDrawAdNotAvailable, &LuckyDraw::LuckyDrawAdNotAvailable);
}

void LuckyDraw::Prepare() {
  if (GameManager::session.IsLuckyDrawAd) SetShown(LuckyDrawByAdBtn, false);
  if (GameManager::session.IsLuckyDrawCoins) SetShown(LuckyDrawByCoinsBtn, false);
  // The dice button stays while at least one of the two draws is unused in this session.
  SetShown(DiceBtn, !(GameManager::session.IsLuckyDrawAd && GameManager::session.IsLuckyDrawCoins));
}

void LuckyDraw::LuckyDrawDiceClick() {
  SetShown(menu->MainPanel, false);
  SetShown(LuckyDrawPanel, true);
}

void LuckyDraw::LuckyDrawClose() {
  SetShown(menu->MainPanel, true);
  SetShown(LuckyDrawPanel, false);
}

void LuckyDraw::LuckyDrawByCoins() {
  engine::SettingsStore& store = engine::Settings();
  const int coins = store.GetInt(key::TotalCoins);
  // A balance equal to the price is enough; a smaller one is reported and left untouched.
  if (coins < kLuckyDrawPrice) {
    menu->rewards->NotEnoughCash();
    menu->diamondStore->PlayPurchaseSound(false);
    return;
  }
  store.SetInt(key::TotalCoins, coins - kLuckyDrawPrice);
  // Shows the balance less the price before the draw starts, as the coroutine may add a coin prize
  // to the stored total at once.
  ShowStored(menu->totals->MainTotalCoins, key::TotalCoins);
  GameManager::session.IsLuckyDrawCoins = true;
  StartCoroutine(method::ProcessLuckyDraw);
}

// A finished video pays for one draw this launch; the draw plays in the menu.
void LuckyDraw::LuckyDrawByAd() {
  // A null draw means there is no panel left to play on, so nothing is marked as used. Only a
  // finished video uses up the draw; any other result leaves it on offer.
  RewardedVideos::Show(*this, [](LuckyDraw* draw, engine::AdResult result) {
    if (!draw) return;
    if (result == engine::AdResult::Finished) {
      GameManager::session.IsLuckyDrawAd = true;
      draw->StartCoroutine(method::ProcessLuckyDraw);
    } else {
      draw->StartCoroutine(method::LuckyDrawAdNotAvailable);
    }
  });
}

void LuckyDraw::LuckyDrawTapToContinue() {
  SetShown(LuckyDrawPanel, true);
  SetShown(LuckyDrawTapToContinueBtn, false);
  ShowDrawButtons();
}

// Returns the first row whose bound is not below r: 0.75 passes 0.70 and 0.74 and wins prize 7 at
// 0.78, while 0.97 passes them all and wins prize 6.
int LuckyDraw::PrizeFor(float r) {
  for (const Odds& odds : kOdds) {
    if (r <= odds.upTo) return odds.prize;
  }
  return kTopPrize;
}

// Stores the prize and updates the garage, but leaves the coin texts alone so that they do not
// give the result away during the show.
void LuckyDraw::AwardPrize(int prize) {
  engine::SettingsStore& store = engine::Settings();
  if (const int coins = CoinsOf(prize)) {
    store.SetInt(key::TotalCoins, SaturatingAdd(store.GetInt(key::TotalCoins), coins));
  } else if (prize == kDronePrize) {
    store.Batch([&] {
      store.SetString(key::DroneNumber1Upgraded, "Yes");
      store.SetInt(key::CurrentDrone, 1);
    });
    // A step of 0 refreshes the drone on show after the stored choice has changed.
    menu->drones->DroneUpDown(0);
  } else if (prize == kTopPrize) {
    menu->upgrades->AwardSideWeapon();
  } else {
    // The remaining prizes each raise one pickup track by a step; a number not listed gives
    // nothing.
    const std::pair<int, GaragePickups::PickupIndex> levels[] = {{7, GaragePickups::kTwoX},
                                                                 {5, GaragePickups::kDoubleBullets},
                                                                 {3, GaragePickups::kMagnet},
                                                                 {1, GaragePickups::kBoost}};
    for (const auto& [number, pickup] : levels) {
      if (number == prize) menu->pickups->RaisePickupLevel(pickup);
    }
  }
}

engine::Routine LuckyDraw::ProcessLuckyDraw() {
  // Both buttons go for the length of the show, so a second draw cannot be started from them over
  // this one.
  SetShown(LuckyDrawByCoinsBtn, false);
  SetShown(LuckyDrawByAdBtn, false);
  const int prize = PrizeFor(engine::Rand().Range(0.0f, 1.0f));
  // Stored before the show, so that leaving the menu meanwhile keeps it.
  AwardPrize(prize);
  // Prize numbers start at 1 and tiles at 0, so prize 4 is the tile at index 3.
  const size_t won = size_t(prize - 1);
  SetShown(LuckDrawHighLightedImagesHolder, true);
  co_await engine::WaitForSeconds{0.1};
  // Ten random tiles light up one after another for 0.1 seconds each. They are for show only and
  // have no bearing on the prize, which is already stored. The pause is left out after the last
  // flash.
  for (int flash = 0; flash < 10; ++flash) {
    const size_t tile = size_t(engine::Rand().Range(0, int(LuckyDrawHighLightedImages.size())));
    SetLit(LuckyDrawHighLightedImages[tile], true);
    Scale(LuckyDrawItems[tile], 1.3f);
    Scale(LuckyDrawHighLightedImages[tile], 1.3f);
    if (engine::AudioSource* tick = LuckyDrawAudioSource.get()) tick->Play();
    co_await engine::WaitForSeconds{0.1};
    SetLit(LuckyDrawHighLightedImages[tile], false);
    Scale(LuckyDrawItems[tile], 1.0f);
    Scale(LuckyDrawHighLightedImages[tile], 1.0f);
    if (flash < 9) co_await engine::WaitForSeconds{0.1};
  }
  SetShown(LuckDrawHighLightedImagesHolder, false);
  Tint(LuckyDrawItems[won], kPrizeYellow);
  co_await engine::WaitForSeconds{0.05};
  // Five pulses between scale 1.2 and 1.3 mark the won tile, which stays enlarged until the reset
  // further down.
  for (int pulse = 0; pulse < 5; ++pulse) {
    Scale(LuckyDrawItems[won], 1.2f);
    co_await engine::WaitForSeconds{0.05};
    Scale(LuckyDrawItems[won], 1.3f);
    if (pulse < 4) co_await engine::WaitForSeconds{0.05};
  }
  // The coin texts catch up only now with the total stored at the start.
  menu->totals->SetAllTotalCoinTextsOfPanels();
  menu->diamondStore->PlayPurchaseSound(true);
  co_await engine::WaitForSeconds{1.0};
  // Puts the won tile back to its plain look, so that a second draw starts from a clean board, and
  // then marks it as awarded.
  SetLit(LuckyDrawHighLightedImages[won], false);
  Scale(LuckyDrawItems[won], 1.0f);
  Scale(LuckyDrawHighLightedImages[won], 1.0f);
  SetShown(LuckyDrawTapToContinueBtn, true);
  Tint(LuckyDrawItems[won], kPlain);
  SetShown(LuckyDrawIsAwarded[won], true);
  // The draw left waits behind the tap to continue, which takes its place on the card.
  if (GameManager::session.IsLuckyDrawAd && GameManager::session.IsLuckyDrawCoins)
    SetShown(DiceBtn, false);
  menu->CloseUpRows();
}

// Offers whichever draw is still unused, bringing back the button that ProcessLuckyDraw hid.
void LuckyDraw::ShowDrawButtons() {
  SetShown(LuckyDrawByAdBtn, !GameManager::session.IsLuckyDrawAd);
  SetShown(LuckyDrawByCoinsBtn, !GameManager::session.IsLuckyDrawCoins);
}

// The same report as a coin video that did not play.
engine::Routine LuckyDraw::LuckyDrawAdNotAvailable() {
  // Not a coroutine itself: it hands back the routine of the rewards panel, which runs in its
  // place.
  return menu->rewards->CoinsRewardedByAdOrNot("NotRewarded");
}

}  // namespace game
