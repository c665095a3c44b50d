/*
 * Checks the table of default settings and the function that writes those a store lacks.
 * WriteMissing goes over the ordered table, leaves stored keys alone and returns how many it
 * wrote. The tests use an in-memory store to check values, families of numbered keys, repeated
 * calls and the order of the table, and a counting store to check that the writes share one
 * transaction.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/MemorySettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/SavedStateDefaults.h"

namespace {

using game::SavedStateDefaults;

class SavedStateDefaultsTest : public testing::Test {
 protected:
  engine::MemorySettingsStore store;
};

TEST_F(SavedStateDefaultsTest, FreshStoreGetsEveryDefault) {
  // The returned count equals the table's size only if no key was there before, so this must be
  // the first call on the store.
  EXPECT_EQ(SavedStateDefaults::WriteMissing(store), int(SavedStateDefaults::Ordered().size()));
  EXPECT_EQ(store.GetInt(game::key::TotalCoins), 100);
  EXPECT_EQ(store.GetInt(game::key::TotalKeys), 5);
  EXPECT_EQ(store.GetFloat("Music"), -25.0f);
  EXPECT_EQ(store.GetFloat(game::key::Sensitivity), 5.2f);
  EXPECT_EQ(store.GetString(game::key::IsPlayTutorial), "Yes");
  EXPECT_EQ(store.GetString(game::key::CurrentBigEnemy), "Tank1");
  EXPECT_EQ(store.GetString(game::key::CurrentPaint), "Paint1");
  EXPECT_EQ(store.GetInt(game::key::PlayerMaxArmor), 2);
  EXPECT_EQ(store.GetInt(game::key::CurrentCar), 0);
  EXPECT_EQ(store.GetInt(game::key::CurrentDrone), 0);
  EXPECT_EQ(store.GetString("CarNumber1Selected"), "Yes");
  EXPECT_EQ(store.GetString("CarNumber2Selected"), "No");
  EXPECT_EQ(store.GetString("MainWeaponUpgradeNumber1"), "Yes");
  EXPECT_EQ(store.GetString("ArmorUpgradeNumber10"), "No");
  // The first car has no price key at all, which is why the car family below starts at 2.
  EXPECT_FALSE(store.HasKey("Car1UpgradedAmount"));
  // Upgrade prices end at 10, and reading the absent key 11 gives 0.
  EXPECT_EQ(store.GetInt("MainWeapon11UpgradeAmount"), 0) << "a full track reads no price";
}

TEST_F(SavedStateDefaultsTest, FamiliesHoldTheirPrices) {
  SavedStateDefaults::WriteMissing(store);
  // The price is a plain function pointer, which works because the lambdas below capture nothing.
  struct Family {
    const char* prefix;
    const char* suffix;
    int first, last;
    int (*price)(int);
  };
  // Worked prices: weapon and armour run from 0 at index 1 to 150 * 10 - 150 = 1350 at 10, most
  // pickups from 0 to 1800, drones from 1000 to 10000, and cars from 200 at 2 to 800 at 8. Double
  // coins has two steps, 0 and 5000.
  const Family families[] = {
      {"MainWeapon", "UpgradeAmount", 1, 10, [](int i) { return 150 * i - 150; }},
      {"Armor", "UpgradeAmount", 1, 10, [](int i) { return 150 * i - 150; }},
      {"BoostPickup", "UpgradeAmount", 1, 10, [](int i) { return 200 * i - 200; }},
      {"MagnetPickup", "UpgradeAmount", 1, 10, [](int i) { return 200 * i - 200; }},
      {"TwoXPickup", "UpgradeAmount", 1, 10, [](int i) { return 200 * i - 200; }},
      {"DoubleBulletsPickup", "UpgradeAmount", 1, 10, [](int i) { return 200 * i - 200; }},
      {"DoubleCoinsPickup", "UpgradeAmount", 1, 2, [](int i) { return i == 1 ? 0 : 5000; }},
      {"Drone", "UpgradeAmount", 1, 10, [](int i) { return 1000 * i; }},
      {"Car", "UpgradedAmount", 2, 8, [](int i) { return 100 * i; }},
  };
  for (const Family& f : families) {
    for (int i = f.first; i <= f.last; ++i) {
      std::string key = f.prefix + std::to_string(i) + f.suffix;
      // Presence is checked first because an absent key also reads as 0, which is the right price
      // at index 1 of several families.
      ASSERT_TRUE(store.HasKey(key)) << key;
      EXPECT_EQ(store.GetInt(key), f.price(i)) << key;
    }
  }
}

// Family keys carry a decimal index between a prefix and a suffix.
TEST_F(SavedStateDefaultsTest, ThereAreExactly117FamilyKeys) {
  SavedStateDefaults::WriteMissing(store);
  // The price table in the test above accounts for 79 of the keys: six families of 10, 2 for
  // double coins, 10 for drones and 7 for cars. The other 38 come from the remaining forms, such
  // as the upgrade numbers.
  std::regex family(
      "(MainWeaponUpgradeNumber|ArmorUpgradeNumber)[0-9]+|"
      "(MainWeapon|Armor|BoostPickup|MagnetPickup|TwoXPickup|DoubleBulletsPickup|"
      "DoubleCoinsPickup|Drone)[0-9]+UpgradeAmount|DroneNumber[0-9]+Upgraded|"
      "CarNumber[0-9]+Selected|Car[0-9]+UpgradedAmount");
  int count = 0;
  // The whole key must match, so a name such as MainWeaponLevel, which merely begins like a
  // family, is not counted.
  for (const auto& [key, value] : store.All()) count += std::regex_match(key, family);
  EXPECT_EQ(count, 117);
}

TEST_F(SavedStateDefaultsTest, StoredValuesAreKeptAndOnlyTheMissingAreWritten) {
  // The value must differ from the default of 100, or an overwrite would go unnoticed.
  store.SetInt(game::key::TotalCoins, 37);
  int written = SavedStateDefaults::WriteMissing(store);
  EXPECT_EQ(written, int(SavedStateDefaults::Ordered().size()) - 1);
  EXPECT_EQ(store.GetInt(game::key::TotalCoins), 37);
  // A second call finds every key present, so running it at each launch changes nothing.
  EXPECT_EQ(SavedStateDefaults::WriteMissing(store), 0);
}

// Counts what reaches the backing store.
class CountingStore : public engine::MemorySettingsStore {
 public:
  int begins = 0, commits = 0, persisted = 0;

 protected:
  // Each override counts and returns the new count, which is at least 1 and so converts to true:
  // the store is told that the step succeeded.
  bool Persist(const std::string&, const engine::SettingValue&) override { return ++persisted; }
  bool BeginTransaction() override { return ++begins; }
  bool CommitTransaction() override { return ++commits; }
};

TEST(SavedStateDefaultsTransaction, FirstLaunchIsOneTransaction) {
  CountingStore counting;
  int written = SavedStateDefaults::WriteMissing(counting);
  EXPECT_EQ(counting.begins, 1);
  EXPECT_EQ(counting.commits, 1);
  // Every value written reaches the backing store once, inside the single begin and commit counted
  // above.
  EXPECT_EQ(counting.persisted, written);
}

TEST_F(SavedStateDefaultsTest, OrderFollowsTheSchema) {
  const auto& order = SavedStateDefaults::Ordered();
  // Gives the key's position, or -1 when the table lacks it. A missing key then fails as the right
  // side of a pair, since no position is below -1.
  auto at = [&](const std::string& key) {
    for (size_t i = 0; i < order.size(); ++i) {
      if (order[i].first == key) return int(i);
    }
    return -1;
  };
  // A sample of the order, not the full table: neighbours here may have other keys between them.
  // It shows that numbered families are interleaved, with flag 1, price 1, then flag 2, instead of
  // all flags before all prices.
  std::vector<std::string> chain = {"IsMainTutorial",
                                    "Sfx",
                                    "TotalCoins",
                                    "Tank1Level",
                                    "IsRegularCannonUpgraded",
                                    "IsPaint1Buy",
                                    "MainWeaponLevel",
                                    "MainWeaponUpgradeNumber1",
                                    "MainWeapon1UpgradeAmount",
                                    "MainWeaponUpgradeNumber2",
                                    "CurrentMainWeaponUpgrade",
                                    "ArmorUpgradeNumber1",
                                    "IsTopGunUpgraded",
                                    "CurrentBoostPickupUpgrade",
                                    "BoostPickup1UpgradeAmount",
                                    "CurrentMagnetPickupUpgrade",
                                    "CurrentDoubleCoinsPickupUpgrade",
                                    "CurrentDrone",
                                    "DroneNumber1Upgraded",
                                    "Drone1UpgradeAmount",
                                    "CurrentCar",
                                    "CarNumber1Selected",
                                    "CarNumber2Selected",
                                    "Car2UpgradedAmount",
                                    "CarNumber8Selected",
                                    "Car8UpgradedAmount"};
  // Comparing neighbours is enough, because the order of the whole chain follows from its pairs.
  for (size_t i = 1; i < chain.size(); ++i) {
    EXPECT_LT(at(chain[i - 1]), at(chain[i])) << chain[i - 1] << " before " << chain[i];
  }
  EXPECT_EQ(order.back().first, "Car8UpgradedAmount");
}

}  // namespace
