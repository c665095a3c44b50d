// The weapon and armour upgrades: steps at their prices, pictures and marks of bought steps, exact
// prices and refusals, damaged stored prices, and guns worn by the current car.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/player/PlayerSliderMovement.h"
#include "support/GarageFixture.h"

namespace {

using game::GarageCars;
using game::GarageUpgrades;
using game::MainUi;
namespace menu = game::menu;

// Adds nothing to GarageFixture; it gives these tests a suite name of their own.
class UpgradesTest : public testing_support::GarageFixture {};

// The main weapon and the armour go through the same nine steps.
struct Track {
  // The counter is an integer step and the level a float used for the bars. They are stored under
  // separate keys, so a purchase has to move both together.
  const char* counterKey;
  const char* levelKey;
  const char* open;  // the list entry
  const char* buy;   // the sub-menu's button
  MainUi::ObjectRef GarageUpgrades::*subMenu;
  MainUi::TextRef GarageUpgrades::*price;
  MainUi::ImageRef GarageUpgrades::*fill;
  MainUi::ImageRef GarageUpgrades::*subFill;
};

// The two rows differ in keys, buttons and widgets but share the prices and number of steps, which
// is what lets one test body check both.
const Track kTracks[] = {
    {"CurrentMainWeaponUpgrade", "MainWeaponLevel", menu::OnWeaponClick, menu::UpgradeMainWeapon,
     &GarageUpgrades::SubMenuMainWeaponUpgrade, &GarageUpgrades::MainWeaponUpgradeBtnText,
     &GarageUpgrades::MainWeaponLevelFillImage, &GarageUpgrades::SubMainWeaponLevelFillImage},
    {"CurrentArmorUpgrade", "ArmorLevel", menu::OnArmorClick, menu::UpgradeArmor,
     &GarageUpgrades::SubMenuArmorUpgrade, &GarageUpgrades::ArmorUpgradeBtnText,
     &GarageUpgrades::ArmorLevelFillImage, &GarageUpgrades::SubArmorLevelFillImage}};

// Each price is 150 * (counter - 1), so the nine of them add up to 150 * 45 = 6750, the balance
// each track starts with.
TEST_F(UpgradesTest, EachTrackClimbsNineStepsAtItsPricesThenOnlySounds) {
  // Price of the step bought at counter 2, 3, ... 10.
  const int kPrices[] = {150, 300, 450, 600, 750, 900, 1050, 1200, 1350};
  for (const Track& track : kTracks) {
    MainUi& ui =
        OpenGarage([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 6750); });
    ASSERT_TRUE(Events().Click(track.open)) << track.open;
    // Opening a sub-menu hides the list of upgrades; the last step must bring it back.
    EXPECT_FALSE(Shown(ui.garage->Upgrades));
    int coins = 6750;
    for (int step = 0; step < 9; ++step) {
      const int counter = step + 2;
      SCOPED_TRACE(std::string(track.counterKey) + " at " + std::to_string(counter));
      // Checked before each purchase: the sub-menu has to stay open through all the steps but the
      // last.
      ASSERT_TRUE(Shown(ui.upgrades->*track.subMenu));
      EXPECT_EQ((ui.upgrades->*track.price)->text(), std::to_string(kPrices[step]));
      ASSERT_TRUE(Events().Click(track.buy));
      coins -= kPrices[step];
      EXPECT_EQ(store().GetInt(game::key::TotalCoins), coins);
      EXPECT_EQ(ui.totals->UpgradeTotalCoins->text(), std::to_string(coins));
      EXPECT_EQ(store().GetInt(track.counterKey), counter + 1);
      EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip);
      // The level after the purchase at counter 2 is 0.1 + 0.1 = 0.2, and at counter 10 it is 1.0.
      // The tolerance allows for the rounding that builds up when tenths are added as floats.
      EXPECT_NEAR(store().GetFloat(track.levelKey), 0.1f * (counter - 1) + 0.1f, 1e-4f);
      // Exact equality is right here, because both bars must show the stored number itself and not
      // one worked out separately.
      EXPECT_EQ((ui.upgrades->*track.fill)->fillAmount, store().GetFloat(track.levelKey));
      EXPECT_EQ((ui.upgrades->*track.subFill)->fillAmount, store().GetFloat(track.levelKey));
    }
    EXPECT_EQ(coins, 0);
    // No tolerance this time: nine additions of 0.1f need not end at exactly 1, so the last step
    // has to set the value outright.
    EXPECT_EQ(store().GetFloat(track.levelKey), 1.0f) << "the last step sets the bar full exactly";
    EXPECT_FALSE(Shown(ui.upgrades->*track.subMenu)) << "the last step leaves the sub-menu";
    EXPECT_TRUE(Shown(ui.garage->Upgrades));

    // A full track's entry only plays the buy sound.
    ui.diamondStore->PurchaseAudioSource->clip = nullptr;
    ASSERT_TRUE(Events().Click(track.open));
    EXPECT_FALSE(Shown(ui.upgrades->*track.subMenu));
    EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip);
  }
  // The armour starts at 2 and each of the nine steps adds 1, which gives 11.
  EXPECT_EQ(store().GetInt(game::key::PlayerMaxArmor), 11);
}

TEST_F(UpgradesTest, MainWeaponStepsSwapTheirPicturesAndMarkEachStepBought) {
  // Far more coins than the track costs, so no step can be refused and the pictures are the
  // subject.
  MainUi& ui =
      OpenGarage([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 100000); });
  ui.upgrades->OnWeaponClick();
  for (int counter = 2; counter <= 10; ++counter) {
    for (int element = 0; element < 10; ++element) {
      // The picture's index is the counter minus 1: element 1 is shown at counter 2 and element 9
      // at counter 10. Checking all ten each time also catches an old picture left on.
      EXPECT_EQ(Shown(ui.upgrades->MainWeaponUpgrade[element]), element == counter - 1)
          << "element " << element << " at counter " << counter;
    }
    ui.upgrades->UpgradeMainWeapon();
    // The mark carries the counter as it was before the purchase, so the first step bought sets
    // number 2.
    EXPECT_EQ(store().GetString("MainWeaponUpgradeNumber" + std::to_string(counter)), "Yes");
  }
  // With the track full no picture remains. activeSelf is asked because the sub-menu has closed by
  // now, and under a hidden parent activeInHierarchy would be false in any case.
  for (const auto& picture : ui.upgrades->MainWeaponUpgrade) EXPECT_FALSE(picture->activeSelf());
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 100000 - 6750);
}

TEST_F(UpgradesTest, OneCoinShortIsRefusedAndExactlyThePriceBuys) {
  struct Case {
    const char* open;
    const char* buy;
    int price;
    // Which key it is does not matter, as long as a purchase is sure to change it. For the armour
    // that is the maximum, which goes from 2 to 3.
    const char* storedKey;  // one of the keys a purchase changes
  };
  const Case cases[] = {
      {menu::OnWeaponClick, menu::UpgradeMainWeapon, 150, "CurrentMainWeaponUpgrade"},
      {menu::OnArmorClick, menu::UpgradeArmor, 150, "PlayerMaxArmor"},
      {menu::OnSideWeaponClick, menu::UpgradeSideWeapon, 3500, "IsSideWeaponUpgraded"},
      {menu::OnTopGunClick, menu::UpgradeTopGun, 5000, "IsTopGunUpgraded"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buy);
    MainUi& ui =
        OpenGarage([&](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, c.price - 1); });
    // Taken before the entry is opened, so opening the sub-menu must not store anything either.
    const auto before = store().All();
    ASSERT_TRUE(Events().Click(c.open));
    ASSERT_TRUE(Events().Click(c.buy));
    EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip);
    EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
    EXPECT_TRUE(store().All() == before) << "nothing is stored";

    ui.rewards->CloseNotEnoughCoinsPanel();
    // One more coin is added while the sub-menu is still open, so the second press has to read the
    // balance again from the store.
    store().SetInt(game::key::TotalCoins, c.price);
    ASSERT_TRUE(Events().Click(c.buy));
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
    EXPECT_EQ(ui.totals->MainTotalCoins->text(), "0");
    // at() needs the key in both snapshots, so the menu's defaults must already be stored before
    // the purchase.
    EXPECT_TRUE(store().All().at(c.storedKey) != before.at(c.storedKey));
    EXPECT_FALSE(Shown(ui.rewards->NotEnoughCoinsPanel));
  }
}

TEST_F(UpgradesTest, TheDefaultStateShowsTheFirstPricesAndRefusesThem) {
  // No callback, so the store holds what a new player has, and the balance must be below the 150
  // of the first step.
  MainUi& ui = OpenGarage();
  EXPECT_EQ(ui.upgrades->MainWeaponUpgradeBtnText->text(), "150");
  EXPECT_EQ(ui.upgrades->ArmorUpgradeBtnText->text(), "150");
  EXPECT_FLOAT_EQ(ui.upgrades->MainWeaponLevelFillImage->fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(ui.upgrades->SubArmorLevelFillImage->fillAmount, 0.1f);
  // The two guns are bought in one go and start with an empty bar, whereas the stepped tracks
  // start at a tenth.
  EXPECT_EQ(ui.upgrades->SideWeaponLevelFillImage->fillAmount, 0.0f);
  EXPECT_TRUE(ui.upgrades->MainWeaponUpgrade[1]->activeSelf());
  ui.upgrades->UpgradeArmor();
  EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
  // The maximum armour must still be its starting value of 2 after the refusal.
  EXPECT_EQ(store().GetInt(game::key::PlayerMaxArmor), 2);
}

TEST_F(UpgradesTest, ANegativeStoredPriceCostsNothingRatherThanPayingOut) {
  // The key holds the price of the step at counter 2. INT_MIN is the harshest value, since
  // subtracting it from the balance would overflow; a smaller negative price would simply add
  // coins.
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) {
    s.SetInt(game::key::TotalCoins, 100);
    s.SetInt("MainWeapon2UpgradeAmount", INT_MIN);
  });
  // The price is raised to 0 for the label as well as for the purchase, so the player sees what is
  // charged.
  EXPECT_EQ(ui.upgrades->MainWeaponUpgradeBtnText->text(), "0");
  ui.upgrades->UpgradeMainWeapon();
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 100);
  // The step is still granted: the counter goes from 2 to 3 and the 100 coins stay.
  EXPECT_EQ(store().GetInt(game::key::CurrentMainWeaponUpgrade), 3);
}

TEST_F(UpgradesTest, GunsBoughtOnceAreWornByTheCurrentCarOnly) {
  struct Case {
    const char* open;
    const char* buy;
    int price;
    const char* ownedKey;
    // One model for each car, so the same gun exists several times and the current car decides
    // which one is active.
    std::array<MainUi::ObjectRef, GarageCars::kCarCount> GarageUpgrades::*models;
    MainUi::ImageRef GarageUpgrades::*fill;
    MainUi::ImageRef GarageUpgrades::*subFill;
  };
  const Case cases[] = {
      {menu::OnSideWeaponClick, menu::UpgradeSideWeapon, 3500, "IsSideWeaponUpgraded",
       &GarageUpgrades::SidePistolsObj, &GarageUpgrades::SideWeaponLevelFillImage,
       &GarageUpgrades::SubSideWeaponLevelFillImage},
      {menu::OnTopGunClick, menu::UpgradeTopGun, 5000, "IsTopGunUpgraded",
       &GarageUpgrades::TopMachineGunObj, &GarageUpgrades::TopGunLevelFillImage,
       &GarageUpgrades::SubTopGunLevelFillImage}};
  for (const Case& c : cases) {
    // Cars are numbered from 1, so 0 matches none of them and every model must stay off although
    // the gun is owned. With 3 just the model at index 2 is on.
    for (int currentCar : {0, 3}) {
      SCOPED_TRACE(std::string(c.buy) + " with current car " + std::to_string(currentCar));
      MainUi& ui = OpenGarage([&](engine::SettingsStore& s) {
        s.SetInt(game::key::TotalCoins, c.price);
        s.SetInt(game::key::CurrentCar, currentCar);
        // Each pass has to begin without the gun, or its entry would play the sound and not open
        // the sub-menu.
        s.SetString(c.ownedKey, "No");
      });
      ASSERT_TRUE(Events().Click(c.open));
      ASSERT_TRUE(Events().Click(c.buy));
      EXPECT_EQ(store().GetString(c.ownedKey), "Yes");
      EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
      EXPECT_TRUE(Shown(ui.garage->Upgrades)) << "the sub-menu closes";
      // A single purchase fills the bar completely, so it is compared without a tolerance.
      EXPECT_EQ((ui.upgrades->*c.fill)->fillAmount, 1.0f);
      EXPECT_EQ((ui.upgrades->*c.subFill)->fillAmount, 1.0f);
      for (int car = 1; car <= GarageCars::kCarCount; ++car) {
        // activeSelf tells which model was chosen even when the car it hangs on is itself hidden.
        EXPECT_EQ((ui.upgrades->*c.models)[car - 1]->activeSelf(), car == currentCar)
            << "car " << car;
      }
      // Owned: its entry only sounds, and a second purchase is not offered.
      ui.diamondStore->PurchaseAudioSource->clip = nullptr;
      ASSERT_TRUE(Events().Click(c.open));
      EXPECT_TRUE(Shown(ui.garage->Upgrades));
      EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip);
    }
  }
}

TEST_F(UpgradesTest, TheMenuShowsStoredUpgrades) {
  // Counter and level are both set, because the bar is read from the stored level and not worked
  // out from the counter. Counter 6 gives a price of 150 * 5 = 750 and the picture at index 5.
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) {
    s.SetInt(game::key::CurrentMainWeaponUpgrade, 6);
    s.SetFloat("MainWeaponLevel", 0.5f);
    // 11 is the full counter, one past the last step that can be bought.
    s.SetInt(game::key::CurrentArmorUpgrade, 11);
    s.SetFloat("ArmorLevel", 1.0f);
    s.SetString(game::key::IsTopGunUpgraded, "Yes");
    s.SetInt(game::key::CurrentCar, 2);
  });
  EXPECT_EQ(ui.upgrades->MainWeaponUpgradeBtnText->text(), "750");
  EXPECT_TRUE(ui.upgrades->MainWeaponUpgrade[5]->activeSelf());
  EXPECT_FALSE(ui.upgrades->MainWeaponUpgrade[1]->activeSelf());
  EXPECT_EQ(ui.upgrades->SubMainWeaponLevelFillImage->fillAmount, 0.5f);
  EXPECT_EQ(ui.upgrades->ArmorLevelFillImage->fillAmount, 1.0f);
  // The current car is 2, so its models are at index 1. The top gun is owned and worn there, while
  // the side pistols are not owned and stay off.
  EXPECT_TRUE(ui.upgrades->TopMachineGunObj[1]->activeSelf());
  EXPECT_FALSE(ui.upgrades->SidePistolsObj[1]->activeSelf());
  EXPECT_EQ(ui.upgrades->TopGunLevelFillImage->fillAmount, 1.0f);
  // A full armour track is not opened again.
  ui.upgrades->OnArmorClick();
  EXPECT_FALSE(Shown(ui.upgrades->SubMenuArmorUpgrade));
}

TEST_F(UpgradesTest, TheSubMenusLeadBackToTheList) {
  const char* opens[] = {menu::OnWeaponClick, menu::OnArmorClick, menu::OnSideWeaponClick,
                         menu::OnTopGunClick};
  // One menu serves all four rounds, so each way back must leave the list ready for the next entry
  // to be clicked.
  MainUi& ui = OpenGarage();
  for (const char* open : opens) {
    ASSERT_TRUE(Events().Click(open)) << open;
    ASSERT_TRUE(Events().Click(menu::BackFromSubMenu)) << open;
    EXPECT_TRUE(Shown(ui.garage->Upgrades)) << open;
    // All four sub-menus are checked after each return, not just the one that was opened.
    for (const MainUi::ObjectRef* subMenu :
         {&ui.upgrades->SubMenuMainWeaponUpgrade, &ui.upgrades->SubMenuArmorUpgrade,
          &ui.upgrades->SubSideWeaponUpgrade, &ui.upgrades->SubTopGunUpgrade}) {
      EXPECT_FALSE(Shown(*subMenu)) << open;
    }
  }
}

TEST_F(UpgradesTest, TheNextRunUsesWhatTheGarageSold) {
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) {
    // 150 for the first armour step and 3500 for the side weapon, so both purchases succeed and
    // leave exactly zero.
    s.SetInt(game::key::TotalCoins, 3650);
    s.SetString(game::key::IsPlayTutorial, "No");
  });
  ui.upgrades->UpgradeArmor();
  ui.upgrades->UpgradeSideWeapon();
  // An ASSERT, because the checks on the run mean nothing unless both upgrades were really bought.
  ASSERT_EQ(store().GetInt(game::key::TotalCoins), 0);
  LoadScene(game::scene::Play);
  Step();
  auto* run = engine::FindObjectOfType<game::PlayUi>();
  ASSERT_TRUE(run);
  // The run's health slider takes its range from the armour bought: 2 at first plus one step gives
  // 3, and the run begins with it full.
  EXPECT_EQ(run->hud->HealthSlider->maxValue(), 3.0f);
  EXPECT_EQ(run->hud->HealthSlider->value(), 3.0f);
  EXPECT_TRUE(engine::FindObjectOfType<game::PlayerSliderMovement>()->IsSideWeaponUnlocked);
}

}  // namespace
