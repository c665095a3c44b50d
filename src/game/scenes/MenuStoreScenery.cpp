// Builds the menu's stores and video offers: the entries on the totals, the key and coin stores
// with their bundles, and the panels that tell how a video went.

#include "game/scenes/MenuStoreScenery.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMirror.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/PlusText.h"
#include "game/core/SoundLevels.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

constexpr Rgba kTile = Rgba::Hex(0x1c2438, 255);

// [SECTION] Entries on the main panel

// The pill of a total opens its store; a small "+" on its icon says so.
void StoreEntry(const MainUi::TextRef& total, const char* handler, void (DiamondStore::*open)(),
                DiamondStore& store) {
  // The pill is not passed in but found as the parent of the total's text, so the text must
  // already be built and must stay the pill's direct child. With another node between them, the
  // button would land on that node instead.
  GameObject* pill = &total->transform().parent()->gameObject();
  // The pill and the "+" on it get the same handler, so a press on either one opens the same
  // store.
  pill->AddComponent<engine::Button>()->AddListener(&store, open);
  UI::TextButton(pill, handler, {54, 58, 42, 42}, "+", UI::kAccent, {&store, open}, 40);
}

// Needs ui.totals with both main total texts, ui.diamondStore, ui.rewards and ui.MainPanel to be
// in place, as each is dereferenced or bound to a button here.
void BuildEntries(MainUi& ui) {
  StoreEntry(ui.totals->MainTotalCoins, menu::openBuyCoinsPanel, &DiamondStore::OpenBuyCoinsPanel,
             *ui.diamondStore);
  StoreEntry(ui.totals->mainTotalKeys, menu::openBuyKeysPanel, &DiamondStore::OpenBuyKeysPanel,
             *ui.diamondStore);
  GameObject* panel = ui.MainPanel.get();
  GameObject* earn = UI::OfferButton(panel, "MainEarnCoins", {MainUi::kEarnCoinsX, 172, 390, 90},
                                     SpriteLibrary::Icon(PropArt::Icon::kPlay), "FREE COINS",
                                     UI::kGo, {ui.rewards, &MenuRewards::OpenEarnCoinPanel}, 40);
  // The entry starts hidden and nothing in this builder shows it; MenuRewards gets the reference
  // below and can switch it on through that.
  earn->SetActive(false);
  ui.rewards->MainEarnCoins = earn;
}

// [SECTION] The two stores

// The player's diamonds, shown on a store's card as the menu's own total reads.
void DiamondsHeader(GameObject* card, MainUi& ui) {
  engine::Image* pill = UI::Panel(card, "StoreDiamonds", {640, 40, 280, 96}, UI::kInk, 48);
  UI::Picture(&pill->gameObject(), "StoreDiamondsIcon", {14, 10, 76, 76}, SpriteLibrary::Diamond());
  // The "0" is only the starting text. The mirror added below takes diamondtext as its source, so
  // the store needs no update of its own when the total changes.
  Text* count = UI::Label(&pill->gameObject(), "StoreDiamondsText", {100, 0, 170, 96}, "0", 48,
                          UI::kWhite, Text::HAlign::kLeft);
  count->gameObject().AddComponent<engine::TextMirror>()->source = ui.totals->diamondtext;
}

// A bundle's button buys it; close names the button that closes the store and calls onClose.
GameObject* Store(GameObject* canvas, const char* name, const char* title, const char* close,
                  void (DiamondStore::*onClose)(), const DiamondStore::Bundle (&bundles)[9],
                  void (DiamondStore::*buy)(const DiamondStore::Bundle&),
                  std::shared_ptr<engine::Sprite> icon, MainUi& ui) {
  // The bundles come in as a reference to an array of exactly nine, so a table of another length
  // fails to compile instead of overrunning the loop or leaving a gap in the grid.
  GameObject* panel = UI::Overlay(canvas, name);
  GameObject* card = UI::Card(panel, std::string(name) + "Card", {60, 250, 960, 1420});
  UI::Label(card, std::string(name) + "Title", {50, 40, 580, 96}, title, 68, UI::kAccent,
            Text::HAlign::kLeft);
  DiamondsHeader(card, ui);
  for (int i = 0; i < 9; ++i) {
    const DiamondStore::Bundle& bundle = bundles[i];
    // Three columns 300 apart and three rows 370 apart. Bundle 5 has column 2 and row 1, so it
    // stands at x 640, y 540. The last column ends at 920 on the 960 wide card, and the last row
    // ends at 1260, just above the close button at 1290.
    const float x = 40.0f + 300 * (i % 3), y = 170.0f + 370 * (i / 3);
    // Every node of a tile takes its name from the bundle's button, so the buttons need distinct
    // names within a table for the tiles to be told apart.
    const std::string tile = std::string(bundle.button) + "Tile";
    GameObject* t = &UI::Panel(card, tile, {x, y, 280, 350}, kTile, 32)->gameObject();
    // One icon serves all nine tiles, so it is passed on as it is and not moved; a move would
    // leave the later tiles without a picture.
    UI::Picture(t, tile + "Icon", {80, 24, 120, 120}, icon);
    UI::Label(t, tile + "Amount", {0, 150, 280, 80}, PlusText(bundle.amount), 56, UI::kWhite);
    UI::OfferButton(t, bundle.button, {24, 246, 232, 84}, SpriteLibrary::Diamond(),
                    std::to_string(bundle.diamonds), UI::kAccent, {ui.diamondStore, buy, bundle},
                    44);
  }
  UI::TextButton(card, close, {280, 1290, 400, 100}, "CLOSE", UI::kWhite,
                 {ui.diamondStore, onClose});
  // Focus starts on the first bundle, and back presses the close button, so both names must match
  // buttons made above.
  UI::Focus(panel, bundles[0].button, close);
  UI::PopOnShow(card, 0.85f);
  return panel;
}

// [SECTION] Video offers and their outcomes

// A small card over the menu: an icon, a title and a line of text, with room for buttons.
struct Notice {
  GameObject* panel;
  GameObject* card;
  Text* text;
};

// The text ends at y 450 and the callers put their buttons from 470 down. A caller with a long
// title passes a smaller titleSize, as the diamonds notice does with 60.
Notice MakeNotice(GameObject* canvas, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                  const char* title, const char* text, int titleSize = 72) {
  GameObject* panel = UI::Overlay(canvas, name);
  GameObject* card = UI::Card(panel, name + "Card", {110, 600, 860, 720});
  // The icon is centred on the card: (860 - 150) / 2 = 355. It is used once here, so it can be
  // moved.
  UI::Picture(card, name + "Icon", {355, 40, 150, 150}, std::move(icon));
  UI::Label(card, name + "Title", {0, 200, 860, 110}, title, titleSize, UI::kAccent);
  Text* line = UI::Label(card, name + "Text", {60, 310, 740, 140}, text, 42, UI::kWhite);
  UI::PopOnShow(card, 0.85f);
  return {panel, card, line};
}

// The amount a coin video pays travels with the click.
GameObject* CoinVideoButton(GameObject* card, const std::string& name, MainUi& ui) {
  // The label and the value sent to ShowRewardedAdForCoins come from the same constant, so the
  // amount shown and the amount asked for cannot drift apart.
  return UI::OfferButton(
      card, name, {160, 470, 540, 120}, SpriteLibrary::Icon(PropArt::Icon::kPlay),
      PlusText(MenuStoreScenery::kVideoCoins), UI::kGo,
      {ui.rewards, &MenuRewards::ShowRewardedAdForCoins, MenuStoreScenery::kVideoCoins});
}

void BuildKeyVideo(GameObject* canvas, MainUi& ui) {
  Notice offer = MakeNotice(canvas, "watchVideoPanel", SpriteLibrary::Key(), "FREE KEY",
                            "Watch a short video\nand get a key.");
  // The panels are handed to MenuRewards as they are made: the offer, the success and the lack of
  // a video are separate panels, each with its own closing handler.
  ui.rewards->watchVideoPanel = offer.panel;
  UI::OfferButton(offer.card, menu::watchVideoForKey, {160, 470, 540, 120},
                  SpriteLibrary::Icon(PropArt::Icon::kPlay), "WATCH", UI::kGo,
                  {ui.rewards, &MenuRewards::WatchVideoForKey});
  UI::TextButton(offer.card, menu::closeVideoPanel, {230, 610, 400, 90}, "NO THANKS", UI::kWhite,
                 {ui.rewards, &MenuRewards::CloseKeyVideoPanel}, 40);
  UI::Focus(offer.panel, menu::watchVideoForKey, menu::closeVideoPanel);

  Notice rewarded = MakeNotice(canvas, "keyRewardedPanel", SpriteLibrary::Key(), "+1 KEY",
                               "Ready for another run.");
  ui.rewards->keyRewardedPanel = rewarded.panel;
  UI::TextButton(rewarded.card, menu::keyRewardedDone, {230, 500, 400, 110}, "GREAT", UI::kAccent,
                 {ui.rewards, &MenuRewards::CloseKeyRewarded});
  // With a single button on the card, the same name serves as the first focus and as back.
  UI::Focus(rewarded.panel, menu::keyRewardedDone, menu::keyRewardedDone);

  Notice none = MakeNotice(canvas, "notRewardedForKeyPanel", SpriteLibrary::Key(), "NO VIDEO",
                           "No video is available\nright now. Try again later.");
  ui.rewards->notRewardedForKeyPanel = none.panel;
  UI::TextButton(none.card, menu::notRewardedDone, {230, 500, 400, 110}, "OK", UI::kWhite,
                 {ui.rewards, &MenuRewards::CloseNotRewardedForKey});
  UI::Focus(none.panel, menu::notRewardedDone, menu::notRewardedDone);
}

void BuildCoinVideo(GameObject* canvas, MainUi& ui) {
  Notice earn = MakeNotice(canvas, "EarnCoinsPanel", SpriteLibrary::Coin(), "FREE COINS",
                           "Watch a short video\nand get coins.");
  ui.rewards->EarnCoinsPanel = earn.panel;
  CoinVideoButton(earn.card, "EarnCoinsVideo", ui);
  UI::TextButton(earn.card, menu::DoneEarnCoinsPanel, {230, 610, 400, 90}, "NO THANKS", UI::kWhite,
                 {ui.rewards, &MenuRewards::DoneEarnCoinsPanel}, 40);
  UI::Focus(earn.panel, "EarnCoinsVideo", menu::DoneEarnCoinsPanel);

  // The text is left empty because MenuRewards receives the label below as NotEnoughCoinsDesText
  // and can word it for the case at hand.
  Notice lacking =
      MakeNotice(canvas, "NotEnoughCoinsPanel", SpriteLibrary::Coin(), "NOT ENOUGH COINS", "");
  ui.rewards->NotEnoughCoinsPanel = lacking.panel;
  ui.rewards->NotEnoughCoinsDesText = lacking.text;
  ui.rewards->RewardedAdVideoBtn = CoinVideoButton(lacking.card, "RewardedAdVideoBtn", ui);
  UI::TextButton(lacking.card, menu::CloseNotEnoughCoinsPanel, {230, 610, 400, 90}, "OK",
                 UI::kWhite, {ui.rewards, &MenuRewards::CloseNotEnoughCoinsPanel}, 40);
  // Focus starts on OK here, while the free coins panel starts on its video button, so a quick
  // confirm closes this notice and does not start a video.
  UI::Focus(lacking.panel, menu::CloseNotEnoughCoinsPanel, menu::CloseNotEnoughCoinsPanel);

  // Diamonds come from playing only: no video offer here.
  Notice fewDiamonds = MakeNotice(canvas, "NotEnoughDiamondsPanel", SpriteLibrary::Diamond(),
                                  "NOT ENOUGH DIAMONDS", "play more to collect\ndiamonds", 60);
  ui.diamondStore->NotEnoughDiamondsPanel = fewDiamonds.panel;
  UI::TextButton(fewDiamonds.card, menu::CloseNotEnoughDiamondsPanel, {230, 500, 400, 110}, "OK",
                 UI::kWhite, {ui.diamondStore, &DiamondStore::CloseNotEnoughDiamondsPanel});
  UI::Focus(fewDiamonds.panel, menu::CloseNotEnoughDiamondsPanel,
            menu::CloseNotEnoughDiamondsPanel);

  // This panel has neither a button nor a focus scope, so the player cannot close it from here.
  // MenuRewards gets both the panel and its empty label, to fill and to hide.
  GameObject* outcome = UI::Overlay(canvas, "RewardedByAdOrNotPanel");
  GameObject* note = UI::Card(outcome, "RewardedByAdOrNotCard", {140, 800, 800, 320});
  ui.rewards->RewardedByAdOrNotText =
      UI::Label(note, "RewardedByAdOrNotText", {40, 0, 720, 320}, "", 64, UI::kWhite);
  UI::PopOnShow(note, 0.8f);
  ui.rewards->RewardedByAdOrNotPanel = outcome;
}

}  // namespace

// The main panel, the totals, the rewards and the diamond store must be set in ui beforehand. The
// order also settles the drawing, since later siblings are drawn over earlier ones: the notices
// follow the stores, so NotEnoughDiamondsPanel appears on top of the store that raised it.
void MenuStoreScenery::Build(GameObject* canvas, MainUi& ui) {
  BuildEntries(ui);
  ui.diamondStore->buyKeysPanel = Store(canvas, "buyKeysPanel", "KEYS", menu::closeBuyKeyPanel,
                                        &DiamondStore::CloseBuyKeysPanel, DiamondStore::kKeyBundles,
                                        &DiamondStore::BuyKeys, SpriteLibrary::Key(), ui);
  ui.diamondStore->buyCoinsPanel = Store(
      canvas, "buyCoinsPanel", "COINS", menu::closeBuycoinsPanel, &DiamondStore::CloseBuyCoinsPanel,
      DiamondStore::kCoinBundles, &DiamondStore::BuyCoins, SpriteLibrary::Coin(), ui);
  BuildKeyVideo(canvas, ui);
  BuildCoinVideo(canvas, ui);
  // Both purchase clips share this one source. It sits on the canvas and not on a store's panel,
  // so hiding a store does not deactivate the object that plays the sound.
  auto* sound = canvas->AddComponent<engine::AudioSource>();
  sound->group = mixer::Sfx;
  sound->volume = level::kMenu;
  ui.diamondStore->PurchaseAudioSource = sound;
  ui.diamondStore->BuyClip = SoundLibrary::Buy();
  ui.diamondStore->NotBuyClip = SoundLibrary::Refuse();
}

}  // namespace game
