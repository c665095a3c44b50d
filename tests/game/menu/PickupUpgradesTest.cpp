// The pickups' upgrades: nine steps each at their prices, refusal one coin short, stored levels and
// out-of-range counters, double coins, and the pickup tab's descriptions.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/GaragePickups.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/PickupDescriptions.h"
#include "support/GarageFixture.h"

namespace {

using game::GaragePickups;
using game::MainUi;
using game::PickupDescriptions;
namespace menu = game::menu;

// Every test here starts from the garage's pickup tab, so the fixture adds the one step
// GarageFixture leaves out: it opens the garage on a prepared store and clicks through to that
// tab.
class PickupUpgradesTest : public testing_support::GarageFixture {
 protected:
  // The callback fills the settings store, and the menu's labels then show what it wrote; the
  // empty default adds nothing to the store. A test that needs a fresh menu calls this again and
  // must use the newly returned reference from then on.
  MainUi& OpenPickups(const std::function<void(engine::SettingsStore&)>& setUp = {}) {
    MainUi& ui = OpenGarage(setUp);
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function has
    // to return a reference. If the click fails, the test is marked failed but still runs on.
    EXPECT_TRUE(Events().Click(menu::OnUpgradePickupClick));
    return ui;
  }
};

// One row per pickup with the nine-step track, so that a single test body can check all of them.
// The widgets are pointers to members, not widgets: ui.pickups->*pickup.level finds the label in
// whichever menu is open, so the table stays valid across menu starts.
struct Pickup {
  const char* name;
  const char* buy;
  MainUi::ObjectRef GaragePickups::*button;
  MainUi::TextRef GaragePickups::*price;
  MainUi::TextRef GaragePickups::*level;
  MainUi::ImageRef GaragePickups::*fill;
  // Builds the store key of the pickup's counter: "Boost" gives "CurrentBoostPickupUpgrade". The
  // name therefore has to be spelled exactly as it is inside the key, not as a player would read
  // it.
  std::string Counter() const { return "Current" + std::string(name) + "PickupUpgrade"; }
};

// Double coins are left out because their track has a single purchase at 5000 and a second fill
// image; they are checked separately below. A pickup added here is picked up by each test that
// loops over the table.
const Pickup kPickups[] = {
    {"Boost", "BoostPickupUpgradeBtn", &GaragePickups::BoostPickupUpgradeBtn,
     &GaragePickups::BoostPickupUpgradeBtnText, &GaragePickups::BoostPickupUpgradeLevelText,
     &GaragePickups::BoostPickupLevelFillImage},
    {"Magnet", "MagnetPickupUpgradeBtn", &GaragePickups::MagnetPickupUpgradeBtn,
     &GaragePickups::MagnetPickupUpgradeBtnText, &GaragePickups::MagnetPickupUpgradeLevelText,
     &GaragePickups::MagnetPickupLevelFillImage},
    {"DoubleBullets", "DoubleBulletsPickupUpgradeBtn",
     &GaragePickups::DoubleBulletsPickupUpgradeBtn,
     &GaragePickups::DoubleBulletsPickupUpgradeBtnText,
     &GaragePickups::DoubleBulletsPickupUpgradeLevelText,
     &GaragePickups::DoubleBulletsPickupLevelFillImage},
    {"TwoX", "TwoXPickupUpgradeBtn", &GaragePickups::TwoXPickupUpgradeBtn,
     &GaragePickups::TwoXPickupUpgradeBtnText, &GaragePickups::TwoXPickupUpgradeLevelText,
     &GaragePickups::TwoXPickupLevelFillImage}};

// The nine prices are 200, 400, ... 1800, which is 200 times 1 + 2 + ... + 9 = 45, so 9000 coins
// pay for the whole track and leave nothing.
TEST_F(PickupUpgradesTest, EveryPickupClimbsNineStepsForNineThousandCoins) {
  for (const Pickup& pickup : kPickups) {
    // The coins are set anew for each pickup, since the one before has spent them all.
    MainUi& ui =
        OpenPickups([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 9000); });
    // The counter runs one ahead of the level shown. Counter 2 is Level 1 at 200 coins with the
    // bar at 0.1; counter 10 is Level 9 at 1800 with the bar at 0.9. The purchase at 10 stores 11,
    // which means full.
    for (int counter = 2; counter <= 10; ++counter) {
      SCOPED_TRACE(std::string(pickup.name) + " at " + std::to_string(counter));
      EXPECT_EQ((ui.pickups->*pickup.level)->text(), "Level " + std::to_string(counter - 1));
      EXPECT_EQ((ui.pickups->*pickup.price)->text(), std::to_string(200 * (counter - 1)));
      // The fill is compared with a tolerance because tenths have no exact float value.
      EXPECT_NEAR((ui.pickups->*pickup.fill)->fillAmount, 0.1f * (counter - 1), 1e-5f);
      ASSERT_TRUE(Events().Click(pickup.buy));
      EXPECT_EQ(store().GetInt(pickup.Counter()), counter + 1);
      EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip);
    }
    // A balance of exactly zero proves the sum of the prices actually charged, not just the prices
    // on the labels.
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
    EXPECT_EQ(ui.totals->UpgradeTotalCoins->text(), "0");
    EXPECT_FALSE(Shown(ui.pickups->*pickup.button)) << pickup.name;
    EXPECT_EQ((ui.pickups->*pickup.level)->text(), "Level 10");
    EXPECT_NEAR((ui.pickups->*pickup.fill)->fillAmount, 1.0f, 1e-5f);

    // Full for good: the next menu start hides the button too.
    MainUi& again = OpenPickups();
    EXPECT_FALSE(Shown(again.pickups->*pickup.button)) << pickup.name;
    EXPECT_EQ((again.pickups->*pickup.level)->text(), "Level 10");
  }
}

// Counter 10 is the dearest step, 1800 coins, so 1799 is the largest balance that must still be
// refused.
TEST_F(PickupUpgradesTest, OneCoinShortOfAStepIsRefused) {
  for (const Pickup& pickup : kPickups) {
    MainUi& ui = OpenPickups([&](engine::SettingsStore& s) {
      s.SetInt(pickup.Counter(), 10);
      s.SetInt(game::key::TotalCoins, 1799);
    });
    // The snapshot is taken after the menu has opened, so anything stored during opening is
    // already in it and just the effect of the click is compared.
    const auto before = store().All();
    ASSERT_TRUE(Events().Click(pickup.buy)) << pickup.name;
    EXPECT_TRUE(store().All() == before) << pickup.name << ": nothing is stored";
    EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip);
    EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
    // The button has to stay, as the player may come back with enough coins; it disappears when
    // the track is full, not on a refusal.
    EXPECT_TRUE(Shown(ui.pickups->*pickup.button));
    EXPECT_EQ((ui.pickups->*pickup.level)->text(), "Level 9");
  }
}

// Unlike the climb above, these levels are read from the store and not reached by buying, so this
// covers the menu's start. Counter 5 gives Level 4, a price of 200 * 4 = 800 and a bar of 0.4.
TEST_F(PickupUpgradesTest, TheMenuStartShowsEachStoredLevel) {
  MainUi& ui = OpenPickups([](engine::SettingsStore& s) {
    s.SetInt(game::key::CurrentDoubleBulletsPickupUpgrade, 5);
    s.SetInt(game::key::CurrentTwoXPickupUpgrade, 2);
  });
  EXPECT_EQ(ui.pickups->DoubleBulletsPickupUpgradeLevelText->text(), "Level 4");
  EXPECT_EQ(ui.pickups->DoubleBulletsPickupUpgradeBtnText->text(), "800");
  EXPECT_NEAR(ui.pickups->DoubleBulletsPickupLevelFillImage->fillAmount, 0.4f, 1e-5f);
  EXPECT_EQ(ui.pickups->TwoXPickupUpgradeLevelText->text(), "Level 1");
  EXPECT_EQ(ui.pickups->TwoXPickupUpgradeBtnText->text(), "200");
  EXPECT_NEAR(ui.pickups->TwoXPickupLevelFillImage->fillAmount, 0.1f, 1e-5f);
  // The double coins counter is not set here, so these three lines check its state before any
  // purchase.
  EXPECT_EQ(ui.pickups->DoubleCoinsPickupUpgradeLevelText->text(), "Level 1");
  EXPECT_TRUE(Shown(ui.pickups->DoubleCoinsPickupUpgradeBtn));
  EXPECT_FALSE(Shown(ui.pickups->DoubleCoinsFillSecondImage));
}

// A counter outside its track, as an edited save may hold, shows and sells as the track's nearer
// end; the store keeps it until a purchase moves it on.
TEST_F(PickupUpgradesTest, CountersOutsideTheTrackActAsItsNearerEnd) {
  // The values sit on both sides of the valid range 2 to 11: 1 and 12 are its nearest neighbours,
  // and the two int limits would overflow if the menu did arithmetic such as counter - 1 or
  // counter + 1 before bringing the value into range.
  for (int stored : {INT_MIN, -1, 0, 1, 12, INT_MAX}) {
    // 11 is the full counter, so 12 and INT_MAX must look full, while the other four must look
    // like counter 2.
    const bool full = stored > 11;
    for (const Pickup& pickup : kPickups) {
      SCOPED_TRACE(pickup.Counter() + " at " + std::to_string(stored));
      MainUi& ui = OpenPickups([&](engine::SettingsStore& s) {
        s.SetInt(pickup.Counter(), stored);
        // Exactly the price of the first step, so that the purchase below succeeds once and brings
        // the balance to zero.
        s.SetInt(game::key::TotalCoins, 200);
      });
      EXPECT_EQ((ui.pickups->*pickup.level)->text(), full ? "Level 10" : "Level 1");
      EXPECT_NEAR((ui.pickups->*pickup.fill)->fillAmount, full ? 1.0f : 0.1f, 1e-5f);
      // Showing the menu must not write the corrected counter back.
      EXPECT_EQ(store().GetInt(pickup.Counter()), stored);
      ASSERT_EQ(Shown(ui.pickups->*pickup.button), !full);
      // A full track has no button, so there is no price to read and nothing to buy.
      if (full) continue;
      EXPECT_EQ((ui.pickups->*pickup.price)->text(), "200");
      ASSERT_TRUE(Events().Click(pickup.buy));
      EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
      // The purchase counts from the corrected value: a stored 0 acts as 2 and becomes 3, not 1.
      EXPECT_EQ(store().GetInt(pickup.Counter()), 3);
      EXPECT_EQ((ui.pickups->*pickup.level)->text(), "Level 2");
    }
    // Double coins have a track of just two counters, 2 for not bought and 3 for bought, so the
    // same stored values land on Level 1 or Level 2.
    MainUi& ui = OpenPickups([&](engine::SettingsStore& s) {
      s.SetInt(game::key::CurrentDoubleCoinsPickupUpgrade, stored);
    });
    EXPECT_EQ(ui.pickups->DoubleCoinsPickupUpgradeLevelText->text(), full ? "Level 2" : "Level 1");
    EXPECT_EQ(Shown(ui.pickups->DoubleCoinsPickupUpgradeBtn), !full);
    EXPECT_EQ(Shown(ui.pickups->DoubleCoinsFillSecondImage), full);
    if (!full) {
      EXPECT_EQ(ui.pickups->DoubleCoinsPickupUpgradeBtnText->text(), "5000");
      ASSERT_TRUE(Events().Click("DoubleCoinsPickupUpgradeBtn"));
      EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel)) << "never free";
    }
  }
}

// The first try is one coin short and must leave the counter at 2; the second, in the same menu,
// has exactly the price.
TEST_F(PickupUpgradesTest, DoubleCoinsAreBoughtOnceAndCountTwiceInTheNextRun) {
  MainUi& ui = OpenPickups([](engine::SettingsStore& s) {
    s.SetInt(game::key::TotalCoins, 4999);
    s.SetString(game::key::IsPlayTutorial, "No");
  });
  EXPECT_EQ(ui.pickups->DoubleCoinsPickupUpgradeBtnText->text(), "5000");
  ASSERT_TRUE(Events().Click("DoubleCoinsPickupUpgradeBtn"));
  EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
  EXPECT_EQ(store().GetInt(game::key::CurrentDoubleCoinsPickupUpgrade), 2);
  ui.rewards->CloseNotEnoughCoinsPanel();

  // The coins are put straight into the store while the menu is open, so the purchase has to go by
  // the stored balance and not by one remembered from the menu's start.
  store().SetInt(game::key::TotalCoins, 5000);
  ASSERT_TRUE(Events().Click("DoubleCoinsPickupUpgradeBtn"));
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
  EXPECT_EQ(store().GetInt(game::key::CurrentDoubleCoinsPickupUpgrade), 3);
  EXPECT_EQ(ui.pickups->DoubleCoinsPickupUpgradeLevelText->text(), "Level 2");
  EXPECT_TRUE(Shown(ui.pickups->DoubleCoinsFillSecondImage));
  EXPECT_FALSE(Shown(ui.pickups->DoubleCoinsPickupUpgradeBtn));

  // A second menu start shows that the purchase is read back from the store and did not merely
  // change the widgets of the first menu.
  MainUi& again = OpenPickups();
  EXPECT_FALSE(Shown(again.pickups->DoubleCoinsPickupUpgradeBtn));
  EXPECT_TRUE(Shown(again.pickups->DoubleCoinsFillSecondImage));
  LoadScene(game::scene::Play);
  Step();
  // The counter of 3 reaches the run as a coin amount of 2. The frame stepped before this lets the
  // play scene start before its state is read.
  EXPECT_EQ(engine::FindObjectOfType<game::PlayUi>()->state->CoinsToAdAmount, 2);
}

TEST_F(PickupUpgradesTest, EachInfoButtonOpensItsOwnDescription) {
  MainUi& ui = OpenPickups();
  const std::pair<const char*, MainUi::ObjectRef PickupDescriptions::*> panels[] = {
      {"Boost", &PickupDescriptions::BoostDescriptionPanel},
      {"Magnet", &PickupDescriptions::MagnetDescriptionPanel},
      {"DoubleBullets", &PickupDescriptions::DoubleBulletsDescriptionPanel},
      {"TwoX", &PickupDescriptions::TwoXDescriptionPanel},
      {"DoubleCoins", &PickupDescriptions::DoubleCoinsDescriptionPanel}};
  // Counts over all five panels, so that a button which opens a second panel besides its own is
  // caught as well. Each true adds 1 to the count.
  auto shownCount = [&] {
    int shown = 0;
    for (const auto& [name, panel] : panels) shown += Shown(ui.pickupDescriptions->*panel);
    return shown;
  };
  for (const auto& [name, panel] : panels) {
    ASSERT_TRUE(Events().Click(std::string(name) + "InfoBtn")) << name;
    EXPECT_TRUE(Shown(ui.pickupDescriptions->*panel)) << name;
    EXPECT_EQ(shownCount(), 1) << name;
    ASSERT_TRUE(Events().Click(menu::ClosePickupsDecriptionPanel)) << name;
    EXPECT_EQ(shownCount(), 0) << name;
  }
  // Names are matched exactly, including case: neither an unknown "Health" nor a lower-case
  // "boost" may open a panel.
  ui.pickupDescriptions->ShowPickupDescription("Health");
  ui.pickupDescriptions->ShowPickupDescription("boost");
  EXPECT_EQ(shownCount(), 0);
  ui.pickupDescriptions->ShowPickupDescription("TwoX");
  // Closing goes by name too, so a name without a panel must leave the open one alone.
  ui.pickupDescriptions->ClosePickupDescription("Shield");
  EXPECT_TRUE(Shown(ui.pickupDescriptions->TwoXDescriptionPanel));
}

TEST_F(PickupUpgradesTest, ThePickupTabShowsOnlyItsContainerHoweverOftenItIsChosen) {
  MainUi& ui = OpenPickups();
  // Puts the whole look of the tabs into one list, nine objects first and then three buttons, so
  // that a single comparison covers it. A change to this order needs the same change in the
  // expected list.
  auto state = [&] {
    std::vector<bool> s;
    for (const MainUi::ObjectRef* o :
         {&ui.garage->upgradeCarOnImage, &ui.garage->upgradeCarOffImage, &ui.garage->pickupOnImage,
          &ui.garage->pickupOffImage, &ui.garage->droneOnImage, &ui.garage->droneOffImage,
          &ui.garage->UpgradeCarContainer, &ui.garage->UpgradePickupsContainer,
          &ui.garage->CodexContainer}) {
      s.push_back(Shown(*o));
    }
    for (const MainUi::ButtonRef* b :
         {&ui.garage->UpgradeCarBtn, &ui.garage->UpgradePickupsBtn, &ui.garage->CodexBtn}) {
      s.push_back((*b)->interactable);
    }
    return s;
  };
  // In the order above: the pickup tab has its on image, the other two their off images; of the
  // containers the middle one is shown; and of the buttons the middle one is disabled.
  const std::vector<bool> expected = {false, true, true,  false, false, true,
                                      false, true, false, true,  false, true};
  EXPECT_EQ(state(), expected);
  // Called directly because the event system refuses a click on the disabled button, as the line
  // after next checks.
  ui.garage->OnUpgradePickupClick();
  EXPECT_EQ(state(), expected) << "chosen twice";
  EXPECT_FALSE(Events().Click(menu::OnUpgradePickupClick)) << "the chosen tab is not clickable";

  // Going to the car tab and back must restore the full state, including the button that was
  // disabled.
  ASSERT_TRUE(Events().Click(menu::OnUpgradeCarClick));
  EXPECT_TRUE(Shown(ui.garage->UpgradeCarContainer));
  EXPECT_FALSE(Shown(ui.garage->UpgradePickupsContainer));
  ASSERT_TRUE(Events().Click(menu::OnUpgradePickupClick));
  EXPECT_EQ(state(), expected);
}

}  // namespace
