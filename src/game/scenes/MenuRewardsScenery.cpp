/*
 * Adds the daily reward and the key refill timer to a menu whose main panel and totals already
 * exist. DailyRewardHandler and Timer each get a world object of their own, and the builders then
 * store in them the widgets whose text or visibility changes. Parts that depend on the reward's
 * state start hidden, and the handler is left to show them. The collect button, the next reward
 * and the confirmation share one place on the card, so they must take turns.
 */
#include "game/scenes/MenuRewardsScenery.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/menu/DailyRewardHandler.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/Timer.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using UI = UiFactory;

constexpr Rgba kCard = Rgba::Hex(0x101626, 240);
constexpr Rgba kTile = Rgba::Hex(0x05070d, 170);
constexpr Rgba kRewarded = Rgba::Hex(0x23a046, 240);

// [SECTION] Daily reward

// A tile per day of the cycle; the day's marker is an accent frame behind its tile.
void BuildDays(GameObject* card, DailyRewardHandler& handler) {
  // Pointers to the five separate fields let the loop reach them by index. The list must be at
  // least kDays long, or the loop would read past its end.
  DailyRewardHandler::ObjectRef* markers[] = {&handler.Day1, &handler.Day2, &handler.Day3,
                                              &handler.Day4, &handler.Day5};
  for (int i = 0; i < DailyRewardHandler::kDays; ++i) {
    const std::string day = std::to_string(i + 1);
    // The tiles are 160 wide at steps of 180. Day 5 starts at 40 + 720 = 760 and ends at 920, so
    // the 960 wide card keeps 40 free on both sides; a sixth would not fit.
    const float x = 40.0f + 180 * i;
    // Larger than the tile by 8 on every side and made first, so that just a rim of it shows. Its
    // radius of 36 is the tile's 28 plus those 8, which keeps the rim even round the corners. At
    // 176 wide it leaves 4 between neighbours.
    GameObject* marker =
        &UI::Panel(card, "Day" + day, {x - 8, 392, 176, 276}, UI::kAccent, 36)->gameObject();
    marker->SetActive(false);
    *markers[i] = marker;
    GameObject* tile =
        &UI::Panel(card, "DayTile" + day, {x, 400, 160, 260}, kTile, 28)->gameObject();
    UI::Label(tile, "DayTileName" + day, {0, 18, 160, 50}, "DAY " + day, 40, UI::kMuted);
    UI::Picture(tile, "DayTileCoin" + day, {30, 76, 100, 100}, SpriteLibrary::Coin());
    // Read from the handler's own table, so the tile shows the amount listed there for that day.
    UI::Label(tile, "DayTileCoins" + day, {0, 184, 160, 56},
              std::to_string(DailyRewardHandler::kCoins[i]), 44);
    // On the coin's corner, as a collected day is ticked off.
    engine::Image* tick = UI::Picture(tile, "DayTileTick" + day, {94, 124, 56, 56},
                                      SpriteLibrary::Icon(PropArt::Icon::kCheck));
    tick->color = UI::kGo;
    tick->gameObject().SetActive(false);
    // The tick's object is stored under the day less one, the same index as in kCoins.
    handler.Collected[size_t(i)] = &tick->gameObject();
  }
}

// Where the collect button stands, while it hides: what the next reward pays.
void BuildNextReward(GameObject* card, DailyRewardHandler& handler) {
  // Wider than the 500 wide collect button and on the same height, so it covers the button fully.
  // It has to stay hidden while the button shows.
  GameObject* pill = &UI::Panel(card, "NextReward", {100, 830, 760, 130}, kTile, 65)->gameObject();
  UI::Picture(pill, "NextRewardCoin", {24, 17, 96, 96}, SpriteLibrary::Coin());
  handler.NextRewardText =
      UI::Label(pill, "NextRewardText", {120, 0, 620, 130}, "", 48, UI::kMuted);
  pill->SetActive(false);
  handler.NextRewardObj = pill;
}

// Shown where the collect button was, which hides while it shows.
void BuildConfirmation(GameObject* card, DailyRewardHandler& handler) {
  // Exactly the same rectangle as the next reward's pill, in another colour. Whichever is shown,
  // the other must be off.
  GameObject* pill =
      &UI::Panel(card, "CoinsRewardedPanel", {100, 830, 760, 130}, kRewarded, 65)->gameObject();
  UI::Picture(pill, "CoinsRewardedCoin", {24, 17, 96, 96}, SpriteLibrary::Coin());
  handler.CoinsRewardedText =
      UI::Label(pill, "CoinsRewardedText", {120, 0, 620, 130}, "", 48, UI::kWhite);
  pill->SetActive(false);
  handler.CoinsRewardedPanel = pill;
}

void BuildDailyPanel(GameObject* canvas, DailyRewardHandler& handler) {
  // Covers the whole canvas and dims what is behind it. The handler gets this outer panel and not
  // the card, so the dimming goes away together with the card.
  GameObject* panel =
      &UI::Panel(canvas, "DailyRewardPanel", {0, 0, 1080, 1920}, Rgba::Hex(0x05070d, 190))
           ->gameObject();
  GameObject* card =
      &UI::Panel(panel, "DailyRewardCard", {60, 380, 960, 1180}, kCard, 48)->gameObject();
  UI::Picture(card, "DailyRewardGift", {400, 30, 160, 160},
              SpriteLibrary::Icon(PropArt::Icon::kGift))
      ->color = UI::kAccent;
  UI::Label(card, "DailyRewardTitle", {0, 190, 960, 120}, "DAILY REWARD", 88, UI::kAccent)
      ->outlineColor = Rgba::Hex(0x000000, 200);
  UI::Label(card, "DailyRewardHint", {40, 300, 880, 70}, "A bigger reward every day", 40,
            UI::kMuted);
  BuildDays(card, handler);
  // Left empty until the handler writes to it, in the space between the tiles, which end at 660,
  // and the buttons at 830.
  handler.RewardInNext = UI::Label(card, "RewardInNext", {0, 710, 960, 90}, "", 54);
  handler.CollectDailyRewardObj =
      UI::TextButton(card, menu::CollectDailyReward, {230, 830, 500, 130}, "COLLECT", UI::kAccent,
                     {&handler, &DailyRewardHandler::CollectDailyReward}, 60);
  BuildNextReward(card, handler);
  // Made after the button and the next reward, so it would be drawn over them if they were on
  // together.
  BuildConfirmation(card, handler);
  UI::TextButton(card, menu::BackToMain, {280, 1010, 400, 120}, "BACK", UI::kMuted,
                 {&handler, &DailyRewardHandler::BackToMain});
  // Opens on collecting, while Escape or pad B goes back without it.
  UI::Focus(panel, menu::CollectDailyReward, menu::BackToMain);
  // Hidden after everything is in it, so the menu opens without this panel.
  panel->SetActive(false);
  handler.DailyRewardPanel = panel;
}

void BuildDailyReward(GameObject* canvas, MainUi& ui) {
  // The handler is kept off the panel it controls: on a hidden panel it would be switched off
  // along with it.
  auto* handler =
      canvas->world().CreateObject("DailyRewardHandler")->AddComponent<DailyRewardHandler>();
  // Below the settings button, clear of the title.
  GameObject* gift = UI::IconButton(ui.MainPanel.get(), menu::OnDailyCoinsReward,
                                    {936, 176, 104, 104}, SpriteLibrary::Icon(PropArt::Icon::kGift),
                                    {handler, &DailyRewardHandler::OnDailyCoinsReward});
  // A dot on the gift's corner while a reward waits, as a phone's badge tells it.
  engine::Image* badge = UI::Panel(gift, "GiftBadge", {72, 0, 32, 32}, UI::kDanger, 16);
  badge->gameObject().SetActive(false);
  handler->GiftBadge = &badge->gameObject();
  BuildDailyPanel(canvas, *handler);
  handler->MainPanel = ui.MainPanel;
  handler->MainTotalCoins = ui.totals->MainTotalCoins;
  handler->UpgradeTotalCoins = ui.totals->UpgradeTotalCoins;
  handler->LuckyDrawTotalCoins = ui.totals->LuckyDrawTotalCoins;
}

// [SECTION] Key refill timer

void BuildKeyTimer(GameObject* canvas, MainUi& ui) {
  // The timer has its own object, apart from its text on the main panel, so hiding that panel does
  // not switch the timer off.
  auto* timer = canvas->world().CreateObject("Timer")->AddComponent<Timer>();
  // Just under the key icons; it stays as it is while the keys are full.
  timer->timerText = UI::Label(ui.MainPanel.get(), "timerText", {190, 1606, 700, 56},
                               Timer::kMaxKeysText, 40, UI::kAccent);
}

}  // namespace

// Call this after the main panel is built: both parts put widgets on ui.MainPanel, and the daily
// reward also copies references out of ui.totals.
void MenuRewardsScenery::Build(GameObject* canvas, MainUi& ui) {
  BuildDailyReward(canvas, ui);
  BuildKeyTimer(canvas, ui);
}

}  // namespace game
