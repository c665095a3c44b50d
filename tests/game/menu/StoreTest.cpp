// The store: every bundle's trade and refusal, the notice for too few diamonds, coin bundles, and
// coin and key videos paying only when finished.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "support/GameFixture.h"

namespace {

using game::DiamondStore;
using game::GameManager;
using game::MainUi;

// Opens the main menu with chosen totals and presses bundle buttons by their object names, as a
// player's click would.
class StoreTest : public testing_support::GameFixture {
 protected:
  // The totals are written after the scene has loaded but before its first frame, so the menu
  // starts on exactly these numbers whatever an earlier case left behind. The defaults suit tests
  // that care about diamonds alone.
  MainUi& OpenMenu(int diamonds, int keys = 5, int coins = 100) {
    LoadScene(game::scene::Main);
    store().SetInt(game::key::TotalDiamonds, diamonds);
    store().SetInt(game::key::TotalKeys, keys);
    store().SetInt(game::key::TotalCoins, coins);
    Step();
    return *engine::FindObjectOfType<MainUi>();
  }
  // Presses a bundle's button in its store.
  void Buy(MainUi& ui, const char* bundle) {
    // Both panels are opened in turn so that the caller need not say whether the bundle belongs to
    // the keys or to the coins.
    ui.diamondStore->OpenBuyKeysPanel();
    ui.diamondStore->OpenBuyCoinsPanel();
    // An ASSERT in a helper ends the helper and not the test, so after a failed click the caller
    // still goes on to its own checks.
    ASSERT_TRUE(Events().Click(bundle)) << bundle;
  }
  // An empty reference counts as hidden, and so does an object whose parent is inactive.
  static bool Shown(const MainUi::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
  // Looked up at each use rather than kept, because these tests load the scene several times.
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
};

// The price list as the player knows it, written out here rather than taken from the menu, so
// that a price changed there shows.
struct Price {
  // The button is the name of an object and no guide to its price: buyFivekeysOnTenDiamonds costs
  // 5 diamonds. Go by the two numbers, which are the diamonds paid and the keys or coins received.
  const char* button;
  int diamonds;
  int amount;
};
const Price kKeyPrices[] = {{"buyFivekeysOnTenDiamonds", 5, 5},
                            {"buyTenkeysOnTwelveDiamonds", 10, 12},
                            {"buyfifteenkeysOnTwentyDiamonds", 15, 20},
                            {"buytwentykeysOnTwentyfiveDiamonds", 25, 35},
                            {"buytwentyfivekeysOnThirtyfiveDiamonds", 30, 45},
                            {"buythirtykeysOnfourtyDiamonds", 35, 50},
                            {"buyfourtykeysOnsixtyDiamonds", 50, 70},
                            {"buysixtykeysOneightyDiamonds", 60, 80},
                            {"buyEightykeysOnOneTwentyDiamonds", 80, 100}};
// Here the amount is in coins, from 500 for 5 diamonds up to 10000 for 80.
const Price kCoinPrices[] = {
    {"buyFiveCoinsForFiveDiamonds", 5, 500},     {"buyOneCoinsFOrTenDiamonds", 10, 1000},
    {"buy2CoinsForFifteenDiamonds", 15, 2000},   {"buyThreeCoinsForTwentyFiveDiamonds", 25, 3000},
    {"buyFourCOinsForThirtyDiamonds", 30, 4000}, {"buyFiveCOinsForthirtyFiveDiamonds", 35, 5000},
    {"buySevenCoinsForFiftyDiamonds", 50, 7000}, {"buyEightCoinsForSixtyDiamonds", 60, 8000},
    {"buyOneHKForEightyDiamonds", 80, 10000}};

TEST_F(StoreTest, EveryBundleTradesItsDiamondsAndRefusesWhenShort) {
  struct Family {
    // A reference to an array of exactly nine, so a table that gains or loses a row no longer
    // compiles until this is changed too. It also lets the loop below run over the table directly.
    const Price (&bundles)[9];
    const char* total;
  };
  for (const Family& family :
       {Family{kKeyPrices, game::key::TotalKeys}, Family{kCoinPrices, game::key::TotalCoins}}) {
    for (const Price& bundle : family.bundles) {
      // One diamond short is the largest balance that must be refused. For the 5 diamond bundles
      // that is 4.
      MainUi& ui = OpenMenu(bundle.diamonds - 1);
      // Read after OpenMenu, which has just reset the totals to 5 keys and 100 coins. The first
      // coin bundle must therefore end at 100 + 500 = 600.
      const int before = store().GetInt(family.total);
      Buy(ui, bundle.button);
      EXPECT_EQ(store().GetInt(family.total), before) << bundle.button << " with too few";
      EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), bundle.diamonds - 1);
      EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip)
          << bundle.button;

      // Exactly the price is enough.
      store().SetInt(game::key::TotalDiamonds, bundle.diamonds);
      // Bought in the same menu that has just refused, so a refusal must not block the next try.
      Buy(ui, bundle.button);
      EXPECT_EQ(store().GetInt(family.total), before + bundle.amount) << bundle.button;
      EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 0) << bundle.button;
      EXPECT_EQ(ui.totals->diamondtext->text(), "0");
      EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip)
          << bundle.button;
    }
  }
}

// Too few diamonds, for a car or a bundle, say so as too few coins do, and change nothing.
TEST_F(StoreTest, TooFewDiamondsOpenTheirOwnNotice) {
  struct Case {
    const char* what;
    // The steps differ from case to case, so each brings its own; the checks after the press are
    // shared. The lambdas capture this because they use the fixture's helpers.
    std::function<void(MainUi&)> press;
  };
  const Case cases[] = {
      {"car 2",
       [this](MainUi& ui) {
         // The garage is opened and moved one car down, so that the purchase button applies to car
         // 2.
         ui.garage->OnUpgradeCarPressed();
         ASSERT_TRUE(Events().Click("DownCarButton"));
         ASSERT_TRUE(Events().Click(game::menu::PurchaseOrSelectCar));
       }},
      {"keys", [this](MainUi& ui) { Buy(ui, DiamondStore::kKeyBundles[0].button); }},
      {"coins", [this](MainUi& ui) { Buy(ui, DiamondStore::kCoinBundles[8].button); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().SetString("Ad1Shown", "Yes");  // no promotion over the menu
    // Four diamonds are one below the cheapest bundle. Keys and coins get numbers of their own, so
    // that a change to either would show.
    MainUi& ui = OpenMenu(4, 3, 100);
    StepSeconds(2.2);  // past the first load's wait and welcome
    engine::Find("InstructionsPanel")->SetActive(false);
    c.press(ui);
    // The notice is looked up by name, and the lookup gives null when there is none, so the ASSERT
    // has to come before the title is used.
    engine::GameObject* title = engine::Find("NotEnoughDiamondsPanelTitle");
    ASSERT_TRUE(title) << "no notice";
    EXPECT_EQ(title->GetComponent<engine::Text>()->text(), "NOT ENOUGH DIAMONDS");
    // The notice for coins is a separate panel and must not open along with this one or in its
    // place.
    EXPECT_FALSE(Shown(ui.rewards->NotEnoughCoinsPanel));
    EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip);
    EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 4);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3);
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), 100);
    // Checked in all three cases, though the first alone tries to buy the car.
    EXPECT_EQ(store().GetString("CarNumber2Selected"), "No");
    // The close button must hold the focus, since the Return key pressed next acts through it.
    EXPECT_EQ(Focused(), game::menu::CloseNotEnoughDiamondsPanel);
    Tap("Return");
    EXPECT_FALSE(engine::Find("NotEnoughDiamondsPanel")) << "Return closes it";
  }
}

// 50 keys cost 35 diamonds and are refused; 45 keys cost 30 and are granted, giving 3 + 45 = 48.
// The refusal comes first, so it must leave both totals as they were for the second purchase.
TEST_F(StoreTest, ThirtyDiamondsBuyFortyFiveKeysButNotFifty) {
  MainUi& ui = OpenMenu(30, 3);
  Buy(ui, "buythirtykeysOnfourtyDiamonds");
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3);
  Buy(ui, "buytwentyfivekeysOnThirtyfiveDiamonds");
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 48);
  EXPECT_EQ(ui.totals->mainTotalKeys->text(), "48");
  // Keys bought leave the key icons as they were.
  EXPECT_TRUE(Shown(ui.totals->KeyIcons[2]));
  // Three icons for the three keys at the menu's start: index 2 is the third and index 3 the first
  // one hidden.
  EXPECT_FALSE(Shown(ui.totals->KeyIcons[3]));
}

TEST_F(StoreTest, ACoinBundleRefreshesOnlyTheMainCoinLabel) {
  MainUi& ui = OpenMenu(10, 5, 100);
  // A label made here takes the place of the garage's, with a text of its own, so that any write
  // to it by the purchase would be seen. The main label must go to 100 + 1000 = 1100 meanwhile.
  engine::GameObject* elsewhere = engine::CreateObject("UpgradeCoins");
  ui.totals->UpgradeTotalCoins = elsewhere->AddComponent<engine::Text>("100", 10);
  Buy(ui, "buyOneCoinsFOrTenDiamonds");
  EXPECT_EQ(ui.totals->MainTotalCoins->text(), "1100");
  EXPECT_EQ(ui.totals->UpgradeTotalCoins->text(), "100");
}

TEST_F(StoreTest, NotEnoughCashOffersAVideoOnlyWhileCoinVideosPay) {
  for (bool paid : {false, true}) {
    // Set before the menu opens, with true standing for a coin video that has already paid. In
    // that case the button is hidden and the text no longer mentions a video.
    GameManager::session.RewardedForAdMain = paid;
    MainUi& ui = OpenMenu(0);
    ui.rewards->NotEnoughCash();
    EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
    const bool offered = !paid;
    EXPECT_EQ(Shown(ui.rewards->RewardedAdVideoBtn), offered) << paid;
    EXPECT_EQ(
        ui.rewards->NotEnoughCoinsDesText->text(),
        offered ? "play more or watch video\nto get coins" : "play more or collect more\ncoins");
  }
}

TEST_F(StoreTest, ACoinVideoPaysWhenFinishedAndReportsOtherwiseInRealTime) {
  struct Case {
    engine::AdResult result;
    int coins;
    const char* text;
  };
  // Skipped and failed are listed separately because they are separate results, yet they must end
  // alike: no coins and the same message.
  for (const Case& c : {Case{engine::AdResult::Finished, 200, "coins 100 rewarded"},
                        Case{engine::AdResult::Skipped, 100, "video is not\navailable"},
                        Case{engine::AdResult::Failed, 100, "video is not\navailable"}}) {
    MainUi& ui = OpenMenu(0, 5, 100);
    EXPECT_TRUE(Shown(ui.rewards->MainEarnCoins));
    ui.rewards->OpenEarnCoinPanel();
    // Opens the notice on top of the earn panel, so that the end of the video has two panels to
    // deal with. The notice closes on each result, the earn panel just on a paid one.
    ui.rewards->NotEnoughCash();
    ASSERT_TRUE(Events().Click("EarnCoinsVideo"));
    EXPECT_EQ(GameManager::session.AdCoins, 100);
    ads().Resolve(c.result);
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), c.coins);
    EXPECT_EQ(ui.rewards->RewardedByAdOrNotText->text(), c.text);
    EXPECT_FALSE(Shown(ui.rewards->NotEnoughCoinsPanel));
    EXPECT_TRUE(Shown(ui.rewards->RewardedByAdOrNotPanel));
    const bool paid = c.result == engine::AdResult::Finished;
    EXPECT_EQ(Shown(ui.rewards->MainEarnCoins), !paid);
    EXPECT_EQ(Shown(ui.rewards->EarnCoinsPanel), !paid);
    // The report goes away after 3 s of real time, also with the game stopped.
    engine::Time::timeScale = 0.0f;
    // With the time scale at 0 a timer on game time would never run out. 2.9 s and then 3.1 s put
    // the checks on either side of the three seconds.
    StepSeconds(2.9);
    EXPECT_TRUE(Shown(ui.rewards->RewardedByAdOrNotPanel));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(ui.rewards->RewardedByAdOrNotPanel));
    // The time scale is global and would otherwise carry over into the next case.
    engine::Time::timeScale = 1.0f;
  }
}

TEST_F(StoreTest, AKeyVideoFromTheNoKeysPanelGrantsOneKey) {
  for (engine::AdResult result : {engine::AdResult::Finished, engine::AdResult::Failed}) {
    // With no keys, pressing play leads to the no-keys panel instead of a run. Declining there
    // swaps that panel for the video offer, which is the way this test takes.
    MainUi& ui = OpenMenu(0, 0);
    ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
    ASSERT_TRUE(Events().Click(game::menu::keysNotBuy));
    EXPECT_FALSE(Shown(ui.keyBuysWhenPlayUnable));
    EXPECT_TRUE(Shown(ui.rewards->watchVideoPanel));
    ASSERT_TRUE(Events().Click(game::menu::watchVideoForKey));
    ads().Resolve(result);
    const bool finished = result == engine::AdResult::Finished;
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), finished ? 1 : 0);
    EXPECT_EQ(ui.totals->mainTotalKeys->text(), finished ? "1" : "0");
    // Unlike bought keys, a key earned by video does light its icon.
    EXPECT_EQ(Shown(ui.totals->KeyIcons[0]), finished);
    EXPECT_EQ(Shown(ui.rewards->keyRewardedPanel), finished);
    EXPECT_EQ(Shown(ui.rewards->notRewardedForKeyPanel), !finished);
  }
}

}  // namespace

namespace {

// The menu that asked may be gone by the end of the video (the scene was left meanwhile):
// what the video earned is stored all the same.
TEST_F(StoreTest, AFinishedVideoPaysAlsoWhenItsMenuIsGone) {
  struct Case {
    const char* ask;
    const char* total;
    int paid;
  };
  for (const Case& c : {Case{"EarnCoinsVideo", "TotalCoins", 100},
                        Case{game::menu::watchVideoForKey, "TotalKeys", 1}}) {
    SCOPED_TRACE(c.ask);
    // No keys, so that pressing play offers the key video, and 100 coins, so that the coin case
    // must end at 200.
    MainUi& ui = OpenMenu(0, 0, 100);
    ui.rewards->OpenEarnCoinPanel();
    ui.OnPlayPressed();  // no keys: the no-keys panel offers the key video
    // Both offers are opened in each case, so the same setup serves both and the case just picks
    // which button to press.
    ui.rewards->OfferKeyVideo();
    const int before = store().GetInt(c.total);
    ASSERT_TRUE(Events().Click(c.ask));
    // The reload comes between the request and the result, so the answer arrives when the asking
    // menu has gone. From here on ui must not be used; the store is the one thing left to check.
    LoadScene(game::scene::Main);
    ads().Resolve(engine::AdResult::Finished);
    EXPECT_EQ(store().GetInt(c.total), before + c.paid);
  }
}

}  // namespace
