/*
 * Puts together the lucky draw's widgets and hands those that change later to the LuckyDraw and
 * totals objects held by MainUi. Build needs ui.MainPanel, ui.luckyDraw and ui.totals in place,
 * since the entry button goes on the main panel and the results are stored as they are made.
 * BuildTiles fills the card's grid, where tile, label and stored widget all share one index, the
 * prize number less one. Presses go straight to LuckyDraw's methods; no prize is chosen here.
 */
#include "game/scenes/LuckyDrawScenery.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/SoundLevels.h"
#include "game/menu/LuckyDraw.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;
using Pickup = PropArt::Pickup;

constexpr Rgba kTile = Rgba::Hex(0x1c2438, 255);
// Alpha 200 of 255 lets some of the tile's own colour through the highlight.
constexpr Rgba kGlow = Rgba::Hex(0xffb21a, 200);

// Prize number k is on tile k-1.
std::shared_ptr<engine::Sprite> PrizeArt(int prize) {
  // Prizes 2, 4 and 8 are plain coins and fall to the default, as would a number outside 1 to 9.
  // The cases must agree with kPrizeLabels: prize 6 has the side pistols here and "SIDE GUNS" at
  // index 5 there.
  switch (prize) {
    case 1:
      return SpriteLibrary::Pickup(Pickup::kBoost);
    case 3:
      return SpriteLibrary::Pickup(Pickup::kMagnet);
    case 5:
      return SpriteLibrary::Pickup(Pickup::kDoubleBullet);
    case 6:
      return SpriteLibrary::SidePistols();
    case 7:
      return SpriteLibrary::Pickup(Pickup::kDoubleCoins);
    case 9:
      return SpriteLibrary::Drone(1);
    default:
      return SpriteLibrary::Coin();
  }
}

// Captions alone, which no other file can read, so a changed prize has to be changed here as well
// as where it is awarded.
const char* const kPrizeLabels[9] = {"BOOST +1",  "500",   "MAGNET +1", "225",  "DOUBLE +1",
                                     "SIDE GUNS", "2X +1", "250",       "DRONE"};

// Three columns 270 apart and three rows 300 apart, counted from the left and the top. Tile 5 is
// in column 2 of row 1, so it starts at 82 + 540 = 622 and 240 + 300 = 540. The last column ends
// at 878, leaving the same 82 at the right of the 960 wide card as at the left.
SDL_FRect TileRect(int tile) {
  return {82.0f + 270 * (tile % 3), 240.0f + 300 * (tile / 3), 256, 270};
}

void BuildTiles(GameObject* card, MainUi& ui) {
  // The tiles, highlights and pictures are made in three passes because the order of making is the
  // order of drawing. One pass would put the single highlight holder above or below the wrong
  // tiles.
  for (int tile = 0; tile < 9; ++tile) {
    UI::Panel(card, "LuckyDrawTile" + std::to_string(tile + 1), TileRect(tile), kTile, 32);
  }
  // Under the prizes, so that a flash lights up around one.
  GameObject* holder = UI::Node(card, "LuckDrawHighLightedImagesHolder", {0, 0, 960, 1400});
  for (int tile = 0; tile < 9; ++tile) {
    engine::Image* glow = UI::Panel(holder, "LuckyDrawHighlight" + std::to_string(tile + 1),
                                    TileRect(tile), kGlow, 32);
    // With the pivot in the middle, a change of scale grows the highlight evenly about its tile.
    UI::PivotAtCentre(&glow->gameObject());
    // Two switches hide a highlight: its own image here and the holder below. Both have to be on
    // before one shows.
    glow->SetEnabled(false);
    ui.luckyDraw->LuckyDrawHighLightedImages[size_t(tile)] = glow;
  }
  holder->SetActive(false);
  ui.luckyDraw->LuckDrawHighLightedImagesHolder = holder;
  for (int tile = 0; tile < 9; ++tile) {
    const SDL_FRect rect = TileRect(tile);
    const std::string name = "LuckyDrawItem" + std::to_string(tile + 1);
    // The 140 wide picture is centred in the tile, (256 - 140) / 2 = 58 from its left edge.
    GameObject* item =
        &UI::Picture(card, name, {rect.x + (rect.w - 140) / 2, rect.y + 30, 140, 140},
                     PrizeArt(tile + 1))
             ->gameObject();
    UI::PivotAtCentre(item);
    ui.luckyDraw->LuckyDrawItems[size_t(tile)] = item;
    // Plain weight: the longest prize fits its tile at a size that reads.
    UI::Label(card, name + "Label", {rect.x, rect.y + 185, rect.w, 60}, kPrizeLabels[tile], 40,
              UI::kWhite)
        ->bold = false;
    GameObject* won =
        &UI::Picture(card, name + "Awarded", {rect.x + rect.w - 70, rect.y + 12, 56, 56},
                     SpriteLibrary::Icon(PropArt::Icon::kCheck))
             ->gameObject();
    won->SetActive(false);
    ui.luckyDraw->LuckyDrawIsAwarded[size_t(tile)] = won;
  }
}

}  // namespace

void LuckyDrawScenery::Build(GameObject* canvas, MainUi& ui) {
  // Sits between PLAY, which ends at 1280, and the key row, which starts at 1455.
  ui.luckyDraw->DiceBtn =
      UI::TextButton(ui.MainPanel.get(), menu::LuckyDrawDiceClick, {550, 1305, 410, 120},
                     "LUCKY DRAW", UI::kWhite, {ui.luckyDraw, &LuckyDraw::LuckyDrawDiceClick}, 48);

  GameObject* panel = UI::Overlay(canvas, "LuckyDrawPanel");
  GameObject* card = UI::Card(panel, "LuckyDrawCard", {60, 150, 960, 1600});
  UI::Label(card, "LuckyDrawTitle", {50, 40, 560, 110}, "LUCKY DRAW", 72, UI::kAccent,
            Text::HAlign::kLeft);
  engine::Image* pill = UI::Panel(card, "LuckyDrawCoinsPill", {640, 48, 280, 96}, UI::kInk, 48);
  UI::Picture(&pill->gameObject(), "LuckyDrawCoinsIcon", {14, 10, 76, 76}, SpriteLibrary::Coin());
  ui.totals->LuckyDrawTotalCoins =
      UI::Label(&pill->gameObject(), "LuckyDrawTotalCoins", {100, 0, 170, 96}, "0", 46, UI::kWhite,
                Text::HAlign::kLeft);
  UI::Label(card, "LuckyDrawHint", {50, 150, 860, 70}, "One draw for coins, one for a video.", 40,
            UI::kMuted);
  BuildTiles(card, ui);

  // The caption is made from the price constant, so a new price shows by itself.
  ui.luckyDraw->LuckyDrawByCoinsBtn =
      UI::OfferButton(card, menu::LuckyDrawByCoins, {60, 1170, 410, 130}, SpriteLibrary::Coin(),
                      std::to_string(LuckyDraw::kLuckyDrawPrice), UI::kAccent,
                      {ui.luckyDraw, &LuckyDraw::LuckyDrawByCoins});
  ui.luckyDraw->LuckyDrawByAdBtn = UI::OfferButton(
      card, menu::LukyDrawByAd, {490, 1170, 410, 130}, SpriteLibrary::Icon(PropArt::Icon::kPlay),
      "FREE", UI::kGo, {ui.luckyDraw, &LuckyDraw::LuckyDrawByAd});
  ui.luckyDraw->LuckyDrawTapToContinueBtn =
      UI::TextButton(card, menu::LuckyDrawTapToContinue, {180, 1170, 600, 130}, "TAP TO CONTINUE",
                     UI::kAccent, {ui.luckyDraw, &LuckyDraw::LuckyDrawTapToContinue}, 48);
  // It covers the middle of the same strip as the two draw buttons, 180 to 780 across at height
  // 1170, so it starts hidden and must not show together with them.
  ui.luckyDraw->LuckyDrawTapToContinueBtn->SetActive(false);
  UI::TextButton(card, menu::LuckyDrawClose, {280, 1360, 400, 110}, "CLOSE", UI::kWhite,
                 {ui.luckyDraw, &LuckyDraw::LuckyDrawClose});
  UI::Focus(panel, menu::LuckyDrawByCoins, menu::LuckyDrawClose);
  auto* tick = card->AddComponent<engine::AudioSource>();
  tick->clip = SoundLibrary::Click();
  tick->group = mixer::Sfx;
  tick->volume = level::kMenu;
  ui.luckyDraw->LuckyDrawAudioSource = tick;
  ui.luckyDraw->LuckyDrawPanel = panel;
}

}  // namespace game
