/*
 * Builds the ordered list of default settings once and uses it for two things: filling the gaps in
 * a store and telling which type a key is stored with. Numbered keys are put together from a
 * prefix, an index and a suffix, and the pickups' keys come from the pickup table, so a new row
 * with a stored prefix gets its defaults without a change here. Keys that have no default are
 * known only to TypeOf.
 */
#include "game/core/SavedStateDefaults.h"

#include <algorithm>
#include <string_view>

#include "game/core/Keys.h"
#include "game/core/PickupTable.h"

namespace game {

namespace {

using engine::SettingValue;
using Entries = std::vector<SavedStateDefaults::Entry>;

// Family("Armor", 3, "UpgradeAmount") gives "Armor3UpgradeAmount".
std::string Family(const std::string& prefix, int i, const std::string& suffix = "") {
  return prefix + std::to_string(i) + suffix;
}

// Upgrade prices: nothing for the first step, base × i − base after it.
int Price(int base, int i) { return base * i - base; }

// Needs a kind whose stored prefix is set, since both keys are built from it. With 10 steps of 200
// the prices run 0, 200, up to 1800; double coins, with 2 steps of 5000, gets 0 and 5000.
void AddPickupTrack(Entries& e, const PickupKind& kind) {
  e.push_back({kind.CounterKey(), 2});
  for (int i = 1; i <= kind.steps; ++i)
    e.push_back({Family(kind.PricePrefix(), i, "UpgradeAmount"), Price(kind.priceStep, i)});
}

// The C++ type of each value decides the type its key is reported with by TypeOf, so 0.0f and 0
// are not interchangeable here.
Entries Build() {
  Entries e;
  // Flags are kept as the texts "Yes" and "No", not as numbers.
  auto yes = [](bool b) { return SettingValue(std::string(b ? "Yes" : "No")); };
  auto text = [](const char* s) { return SettingValue(std::string(s)); };

  e.push_back({key::IsMainTutorial, text("Yes")});
  e.push_back({key::IsPlayTutorial, text("Yes")});

  e.push_back({"Sfx", 0.0f});
  e.push_back({"Music", -25.0f});
  e.push_back({key::Sensitivity, 5.2f});

  e.push_back({key::TotalCoins, 100});
  e.push_back({key::TotalKeys, 5});
  e.push_back({key::TotalDiamonds, 5});
  e.push_back({key::Level, 1});
  e.push_back({key::CurrentLevelScore, 0});
  e.push_back({key::HighScore, 0});

  e.push_back({key::Tank1Level, 1});
  e.push_back({key::Tank2Level, 1});
  e.push_back({key::HelicopterLevel, 1});
  e.push_back({key::VanLevel, 1});
  e.push_back({key::IsEnemyActive, text("No")});
  e.push_back({key::CurrentBigEnemy, text("Tank1")});
  e.push_back({key::IsBigEnemyDestroyed, text("No")});

  e.push_back({key::IsRegularCannonUpgraded, text("Yes")});
  e.push_back({key::IsDoubleCannonUpgraded, text("No")});
  e.push_back({key::IsPistolsUpgraded, text("No")});
  e.push_back({key::IsMachinGunUpgraded, text("No")});
  e.push_back({key::IsPistolsAndDoubleCannonUpgraded, text("No")});
  e.push_back({key::CurrentWeapon, text("RegularCannon")});

  for (int i = 1; i <= 4; ++i) e.push_back({Family("IsPaint", i, "Buy"), yes(i == 1)});
  e.push_back({key::CurrentPaint, text("Paint1")});

  for (const char* bar : {"MainWeaponLevel", "ArmorLevel", "SideWeaponLevel", "CannonLevel"}) {
    e.push_back({bar, 0.1f});
  }

  // Step 1 starts out owned and costs nothing; steps 2 to 10 cost 150 to 1350.
  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("MainWeaponUpgradeNumber", i), yes(i == 1)});
    e.push_back({Family("MainWeapon", i, "UpgradeAmount"), Price(150, i)});
  }
  e.push_back({key::CurrentMainWeaponUpgrade, 2});

  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("ArmorUpgradeNumber", i), yes(i == 1)});
    e.push_back({Family("Armor", i, "UpgradeAmount"), Price(150, i)});
  }
  e.push_back({key::CurrentArmorUpgrade, 2});
  e.push_back({key::PlayerMaxArmor, 2});
  e.push_back({key::IsSideWeaponUpgraded, text("No")});
  e.push_back({key::IsTopGunUpgraded, text("No")});

  for (const PickupKind& kind : PickupTable::All()) {
    // The health row has no stored prefix and so nothing to upgrade or save.
    if (kind.stored) AddPickupTrack(e, kind);
  }

  e.push_back({key::CurrentDrone, 0});
  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("DroneNumber", i, "Upgraded"), text("No")});
    // Unlike the weapon and armour steps, the first drone is not free: the prices run from 1000 to
    // 10000.
    e.push_back({Family("Drone", i, "UpgradeAmount"), 1000 * i});
  }

  e.push_back({key::CurrentCar, 0});
  for (int i = 1; i <= 8; ++i) {
    e.push_back({Family("CarNumber", i, "Selected"), yes(i == 1)});
    // Car 1 is selected from the start and gets no price key; cars 2 to 8 cost 200 to 800.
    if (i >= 2) e.push_back({Family("Car", i, "UpgradedAmount"), 100 * i});
  }
  return e;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<SavedStateDefaults::Entry>& SavedStateDefaults::Ordered() {
  static const Entries entries = Build();
  return entries;
}

// Tries the defaults first, then the fixed list of owned keys, then the numbered ad keys; the
// result is null when none of them fits.
const char* SavedStateDefaults::TypeOf(const std::string& key) {
  for (const auto& [name, value] : Ordered()) {
    if (name == key) return engine::SettingTypeName(value);
  }
  // The keys their owners create on first use.
  static const std::pair<const char*, const char*> owned[] = {{key::Timeee, "string"},
                                                              {key::PlayDate, "string"},
                                                              {key::Day, "int"},
                                                              {key::ImageName, "int"}};
  for (const auto& [name, type] : owned) {
    if (key == name) return type;
  }
  // "Ad" + i + "Shown", i written in decimal from 1.
  const std::string_view prefix = "Ad", suffix = "Shown";
  // The length must exceed 2 + 5, which leaves at least one character for the index. "AdShown"
  // fails here, and index.front() below is never called on an empty view.
  if (key.size() > prefix.size() + suffix.size() && key.starts_with(prefix) &&
      key.ends_with(suffix)) {
    const std::string_view index(key.data() + prefix.size(),
                                 key.size() - prefix.size() - suffix.size());
    const bool decimal =
        std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A leading zero is refused, so "Ad12Shown" is known but "Ad0Shown" and "Ad01Shown" are not.
    if (decimal && index.front() != '0') return "string";
  }
  return nullptr;
}

int SavedStateDefaults::WriteMissing(engine::SettingsStore& store) {
  int written = 0;
  store.Batch([&] {
    for (const auto& [key, value] : Ordered()) written += store.SetDefault(key, value);
  });
  return written;
}

}  // namespace game
