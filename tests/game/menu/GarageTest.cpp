// The garage: its opening showcase, the arrows, buying cars with diamonds and drones with coins,
// stored choices in and out of range, and paints bought once and shown at once.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>

#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "support/GarageFixture.h"

namespace {

using game::GarageCars;
using game::MainUi;

class GarageTest : public testing_support::GarageFixture {
 protected:
  static std::string TextOf(const MainUi::ObjectRef& object) {
    return object->GetComponent<engine::Text>()->text();
  }
  // Paints are numbered from 1 and the array from 0. The tick is switched by enabling its Image,
  // not by activating its object, so Shown would not tell whether it can be seen.
  static bool Ticked(const MainUi& ui, int paint) {
    return ui.cars->Paints[paint - 1]
        ->transform()
        .Find(game::obj::Tick)
        ->gameObject()
        .GetComponent<engine::Image>()
        ->enabled();
  }
  // What a picture of the garage shows, by its name in the scene.
  // What an upgrade's picture shows, shown or not.
  std::shared_ptr<engine::Sprite> Dressed(const std::string& picture) {
    // Walks the world's objects by name without asking whether they are active, so it also reaches
    // pictures in panels that are closed. The first match counts, and a name that is not there
    // gives null.
    for (const auto& object : world().objects()) {
      if (object->name == picture) return object->GetComponent<engine::Image>()->sprite;
    }
    return nullptr;
  }
  // Gives null when the picture is not found, so a comparison with the expected sprite fails
  // instead of following a null pointer.
  static std::shared_ptr<engine::Sprite> Shows(const std::string& picture) {
    engine::GameObject* object = engine::Find(picture);
    return object ? object->GetComponent<engine::Image>()->sprite : nullptr;
  }
};

TEST_F(GarageTest, OpensOnTheFirstCarToSelectAndTheFirstDroneForSale) {
  MainUi& ui = OpenGarage();
  EXPECT_TRUE(Shown(ui.garage->UpgradeCarPanel));
  EXPECT_FALSE(Shown(ui.MainPanel));
  EXPECT_TRUE(Shown(ui.cars->Cars[0]));
  // Up leads to lower numbers and down to higher ones, so the first car has no up arrow.
  EXPECT_FALSE(Shown(ui.cars->UpCarButton));
  EXPECT_TRUE(Shown(ui.cars->DownCarButton));
  EXPECT_EQ(TextOf(ui.cars->CarSelectTextObj), "Select");
  EXPECT_TRUE(ui.cars->CarSelectButton->interactable) << "no car is current yet";
  // The first car is owned from the start: the button offers to select it and no price stands
  // beside it. The first drone, below, is still for sale at 1000 coins.
  EXPECT_FALSE(Shown(ui.cars->CarCoinTextObj));

  ASSERT_TRUE(Events().Click(game::menu::OnUpgradeCodexClick));
  EXPECT_TRUE(Shown(ui.garage->CodexContainer));
  EXPECT_FALSE(Shown(ui.garage->UpgradeCarContainer));
  // The button of the open tab cannot be pressed, the other one can.
  EXPECT_FALSE(ui.garage->CodexBtn->interactable);
  EXPECT_TRUE(ui.garage->UpgradeCarBtn->interactable);
  EXPECT_TRUE(Shown(ui.drones->DroneUpgrades[0]));
  EXPECT_TRUE(Shown(ui.drones->DroneUpgradeBtnCoinTextObj));
  EXPECT_EQ(TextOf(ui.drones->DroneUpgradeBtnCoinTextObj), "1000");
  EXPECT_FALSE(Shown(ui.drones->DroneUpgradeBtnSelectTextObj));
}

TEST_F(GarageTest, TheArrowsWalkTheCarsAndHideAtEitherEnd) {
  MainUi& ui = OpenGarage();
  // The garage opens on car 1, so the first click leads to car 2. Prices follow the number, with
  // 300 diamonds for car 3.
  for (int car = 2; car <= GarageCars::kCarCount; ++car) {
    ASSERT_TRUE(Events().Click("DownCarButton")) << "to car " << car;
    EXPECT_EQ(ui.cars->CurrentCarShowing, car);
    // Cars counts from 0: car - 1 is the one now on show and car - 2 the one just left, which must
    // be hidden again.
    EXPECT_TRUE(Shown(ui.cars->Cars[car - 1]));
    EXPECT_FALSE(Shown(ui.cars->Cars[car - 2]));
    EXPECT_EQ(TextOf(ui.cars->CarCoinTextObj), std::to_string(car * 100)) << "car " << car;
  }
  EXPECT_FALSE(Shown(ui.cars->DownCarButton));
  EXPECT_TRUE(Shown(ui.cars->UpCarButton));
  ASSERT_TRUE(Events().Click("UpCarButton"));
  EXPECT_TRUE(Shown(ui.cars->DownCarButton));
}

TEST_F(GarageTest, ACarIsBoughtWithExactlyItsPriceInDiamonds) {
  MainUi& ui =
      OpenGarage([](engine::SettingsStore& s) { s.SetInt(game::key::TotalDiamonds, 299); });
  // Moves by two, from car 1 to car 3, whose price is 300. The 299 diamonds stored are one short.
  ui.cars->CarUpDown(2);
  ui.cars->PurchaseOrSelectCar();
  EXPECT_EQ(store().GetString("CarNumber3Selected"), "No");
  // 0 means that no car has been chosen yet, and a refused purchase leaves it so.
  EXPECT_EQ(store().GetInt(game::key::CurrentCar), 0);
  EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip);

  store().SetInt(game::key::TotalDiamonds, 300);
  // Exactly the price is enough: 300 - 300 leaves 0. Buying also makes the car the current one, so
  // the button turns to "Selected" and can't be pressed.
  ASSERT_TRUE(Events().Click(game::menu::PurchaseOrSelectCar));
  EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 0);
  EXPECT_EQ(ui.totals->diamondtext->text(), "0");
  EXPECT_EQ(store().GetString("CarNumber3Selected"), "Yes");
  EXPECT_EQ(store().GetInt(game::key::CurrentCar), 3);
  EXPECT_EQ(TextOf(ui.cars->CarSelectTextObj), "Selected");
  EXPECT_FALSE(ui.cars->CarSelectButton->interactable);
  EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->BuyClip);

  // Back to the first car, owned but not current.
  ui.cars->CarUpDown(-2);
  EXPECT_EQ(TextOf(ui.cars->CarSelectTextObj), "Select");
  EXPECT_TRUE(ui.cars->CarSelectButton->interactable);
}

TEST_F(GarageTest, TheMenuOpensOnTheStoredCarAndDrone) {
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) {
    s.SetString("CarNumber5Selected", "Yes");
    s.SetInt(game::key::CurrentCar, 5);
    s.SetString("DroneNumber10Upgraded", "Yes");
    s.SetInt(game::key::CurrentDrone, 10);
  });
  EXPECT_EQ(ui.cars->CurrentCarShowing, 5);
  EXPECT_TRUE(Shown(ui.cars->Cars[4]));
  EXPECT_FALSE(Shown(ui.cars->Cars[0]));
  EXPECT_EQ(TextOf(ui.cars->CarSelectTextObj), "Selected");
  EXPECT_EQ(ui.drones->CurrentDroneShowing, 10);
  // The codex has not been opened here, so the checks read the drones' own flags rather than ask
  // whether they can be seen. The down arrow is off because drone 10 is the last.
  EXPECT_FALSE(ui.drones->DownDroneBtn->activeSelf());
  EXPECT_TRUE(ui.drones->DroneUpgrades[9]->activeSelf());
  EXPECT_EQ(TextOf(ui.drones->DroneUpgradeBtnSelectTextObj), "Selected");
}

// An edited save: a chosen car or drone the garage does not have, and negative prices.
TEST_F(GarageTest, StoredValuesOutsideTheGarageOpenOnTheFirstItemAndSellForNothingLess) {
  // Numbers past the end, negative ones and both limits of int, where adding or taking off one to
  // reach an index or a neighbour could overflow.
  for (auto [car, drone] : {std::pair{9, 11}, {-1, -1}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}}) {
    MainUi& ui = OpenGarage([&](engine::SettingsStore& s) {
      s.SetInt(game::key::CurrentCar, car);
      s.SetInt(game::key::CurrentDrone, drone);
    });
    EXPECT_EQ(ui.cars->CurrentCarShowing, 1) << car;
    EXPECT_TRUE(Shown(ui.cars->Cars[0]));
    EXPECT_FALSE(Shown(ui.cars->UpCarButton));
    EXPECT_EQ(ui.drones->CurrentDroneShowing, 1);
    EXPECT_TRUE(ui.drones->DroneUpgrades[0]->activeSelf());
    EXPECT_FALSE(ui.drones->UpDroneBtn->activeSelf());
  }
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) {
    // The price of a car is read from the store. One below zero counts as 0: the label says so,
    // the purchase goes through, and 5 - 0 leaves 5 diamonds, where taking off INT_MIN would
    // overflow.
    s.SetInt("Car2UpgradedAmount", INT_MIN);
    s.SetInt(game::key::TotalDiamonds, 5);
  });
  ASSERT_TRUE(Events().Click("DownCarButton"));
  EXPECT_EQ(TextOf(ui.cars->CarCoinTextObj), "0");
  ASSERT_TRUE(Events().Click(game::menu::PurchaseOrSelectCar));
  EXPECT_EQ(store().GetString("CarNumber2Selected"), "Yes");
  EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 5) << "a negative price pays nothing back";
}

TEST_F(GarageTest, ADroneCostsExactlyItsPriceInCoins) {
  // One coin short of drone 2's price, then the exact price. The refused pass comes first and buys
  // nothing, so the second still finds the drone for sale.
  for (int coins : {1999, 2000}) {
    MainUi& ui =
        OpenGarage([&](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, coins); });
    ui.garage->OnUpgradeCodexClick();
    ASSERT_TRUE(Events().Click("DownDroneBtn"));
    ui.drones->PurchaseOrSelectDrone();
    const bool bought = coins == 2000;
    EXPECT_EQ(store().GetString("DroneNumber2Upgraded"), bought ? "Yes" : "No") << coins;
    EXPECT_EQ(store().GetInt(game::key::CurrentDrone), bought ? 2 : 0);
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), bought ? 0 : coins);
    EXPECT_EQ(ui.totals->MainTotalCoins->text(), bought ? "0" : std::to_string(coins));
    // The coins stand on the main panel and in the garage, and both labels have to follow a
    // purchase.
    EXPECT_EQ(ui.totals->UpgradeTotalCoins->text(), ui.totals->MainTotalCoins->text());
    EXPECT_EQ(TextOf(ui.drones->DroneUpgradeBtnSelectTextObj), bought ? "Selected" : "Select");
    EXPECT_EQ(Shown(ui.rewards->NotEnoughCoinsPanel), !bought) << "too few coins say so";
  }
}

TEST_F(GarageTest, PaintsAreBoughtOnceThenChosenForFree) {
  // One coin less than a paint costs. Paint 1 is owned and chosen from the start, so it has the
  // tick and dresses the preview.
  MainUi& ui = OpenGarage([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 199); });
  EXPECT_TRUE(Ticked(ui, 1));
  EXPECT_EQ(ui.cars->CarImage->sprite, ui.cars->PaintSprites[0]);
  ASSERT_TRUE(Events().Click(game::menu::OnPaintClick));
  EXPECT_TRUE(Shown(ui.cars->SubMenuPaint));
  EXPECT_FALSE(Shown(ui.garage->Upgrades));

  ASSERT_TRUE(Events().Click("Paint3"));
  EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel)) << "199 coins are not enough for 200";
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Paint1");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 199);
  ui.rewards->CloseNotEnoughCoinsPanel();

  store().SetInt(game::key::TotalCoins, 200);
  ASSERT_TRUE(Events().Click("Paint3"));
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Paint3");
  EXPECT_EQ(store().GetString("IsPaint3Buy"), "Yes");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
  EXPECT_EQ(ui.totals->MainTotalCoins->text(), "0");
  EXPECT_TRUE(Ticked(ui, 3));
  EXPECT_FALSE(Ticked(ui, 1));
  // The label of paint 3: PaintTexts begins with paint 2, as paint 1 has no price to show, while
  // PaintSprites begins with paint 1.
  EXPECT_FALSE(Shown(ui.cars->PaintTexts[1])) << "an owned paint shows no price";
  EXPECT_EQ(ui.cars->CarImage->sprite, ui.cars->PaintSprites[2]);

  // Owned paints are chosen for nothing.
  ASSERT_TRUE(Events().Click("Paint1"));
  // No coins are left at this point, so if an owned paint were charged for again, the purchase
  // would be refused and the choice would stay on Paint1.
  ASSERT_TRUE(Events().Click("Paint3"));
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Paint3");

  ASSERT_TRUE(Events().Click(game::menu::BackFromSubMenu));
  EXPECT_TRUE(Shown(ui.garage->Upgrades));
  EXPECT_FALSE(Shown(ui.cars->SubMenuPaint));

  // Leaving the garage from the paint shop brings the list back for the next visit.
  ui.cars->OnPaintClick();
  ui.garage->DoneUpgrade();
  ui.garage->OnUpgradeCarPressed();
  EXPECT_TRUE(Shown(ui.garage->Upgrades));
  EXPECT_FALSE(Shown(ui.cars->SubMenuPaint));
}

// By keys, as a player buys: the paint shows at once on the car on show, the preview and the
// swatches follow the car on show, and the ring stays where Return was pressed.
TEST_F(GarageTest, APaintBoughtShowsAtOnceAndKeepsTheRingOnIt) {
  using game::SpriteLibrary;
  OpenGarage([](engine::SettingsStore& s) {
    s.SetString("Ad1Shown", "Yes");  // no promotion over it
    s.SetInt(game::key::TotalCoins, 1000);
    s.SetString("CarNumber3Selected", "Yes");
    s.SetInt(game::key::CurrentCar, 3);
  });
  StepSeconds(2.2);  // past the first load's wait and welcome
  engine::Find("InstructionsPanel")->SetActive(false);
  // PlayerCar takes the car's number, then the paint's, so this is car 3 in paint 1.
  EXPECT_EQ(Shows("Car3Picture"), SpriteLibrary::PlayerCar(3, 1));
  EXPECT_EQ(Dressed("OnArmorClickCar"), SpriteLibrary::PlayerCar(3, 1)) << "the upgrades' car";
  ASSERT_TRUE(Events().Click(game::menu::OnPaintClick));
  EXPECT_EQ(Shows("CarImage"), SpriteLibrary::PlayerCar(3, 1));
  TabTo("Paint3");
  Tap("Return");
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Paint3");
  EXPECT_EQ(Shows("Car3Picture"), SpriteLibrary::PlayerCar(3, 3));
  EXPECT_EQ(Shows("CarImage"), SpriteLibrary::PlayerCar(3, 3));
  EXPECT_EQ(Focused(), "Paint3");
  // If the ring had moved on to Paint4 after the first purchase, this Return would buy that one
  // and leave 600 coins. Staying on Paint3 it only chooses an owned paint, and 1000 - 200 = 800
  // remain.
  Tap("Return");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 800) << "a second Return buys nothing more";
  EXPECT_EQ(store().GetString("IsPaint4Buy"), "No");
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Paint3");
  EXPECT_EQ(Focused(), "Paint3");

  // Car 4 has not been bought, yet it is shown in the chosen paint 3. The swatch of paint 2 keeps
  // its own colour and changes only the car it is painted on.
  ASSERT_TRUE(Events().Click("DownCarButton"));
  EXPECT_EQ(Shows("Car4Picture"), SpriteLibrary::PlayerCar(4, 3));
  EXPECT_EQ(Shows("CarImage"), SpriteLibrary::PlayerCar(4, 3));
  EXPECT_EQ(Shows("Paint2Car"), SpriteLibrary::PlayerCar(4, 2));
  // Read through Dressed, because the paint list is open in place of the upgrades and these
  // pictures are not on show. They must follow the car all the same, to be right when the player
  // goes back.
  for (const char* upgrade : {"OnArmorClickCar", "OnTopGunClickCar", "SubMenuArmorCar"}) {
    EXPECT_EQ(Dressed(upgrade), SpriteLibrary::PlayerCar(4, 3)) << upgrade;
  }
}

TEST_F(GarageTest, AnUnknownStoredPaintMarksNone) {
  MainUi& ui =
      OpenGarage([](engine::SettingsStore& s) { s.SetString(game::key::CurrentPaint, "Gold"); });
  // No swatch bears the stored name, and the garage does not fall back to ticking Paint1.
  for (int paint = 1; paint <= 4; ++paint) EXPECT_FALSE(Ticked(ui, paint)) << paint;
  // The same name handed over as if a swatch had been pressed is neither bought nor replaced by a
  // known paint.
  ui.cars->UpgradeOrSelectPaint("Gold");
  EXPECT_EQ(store().GetString(game::key::CurrentPaint), "Gold");
}

}  // namespace
