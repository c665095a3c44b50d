#include "game/core/SavedStateDefaults.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

using engine::SettingValue;
using Entries = std::vector<SavedStateDefaults::Entry>;

std::string Family(const std::string& prefix, int i, const std::string& suffix = "") {
  return prefix + std::to_string(i) + suffix;
}

// Upgrade prices: nothing for the first step, base × i − base after it.
int Price(int base, int i) { return base * i - base; }

void AddPickupTrack(Entries& e, const std::string& name) {
  e.push_back({"Current" + name + "PickupUpgrade", 2});
  for (int i = 1; i <= 10; ++i)
    e.push_back({Family(name + "Pickup", i, "UpgradeAmount"), Price(200, i)});
}

Entries Build() {
  Entries e;
  auto yes = [](bool b) { return SettingValue(std::string(b ? "Yes" : "No")); };
  auto text = [](const char* s) { return SettingValue(std::string(s)); };

  e.push_back({"IsMainTutorial", text("Yes")});
  e.push_back({"IsPlayTutorial", text("Yes")});

  e.push_back({"Sfx", 0.0f});
  e.push_back({"Music", -25.0f});
  e.push_back({"Sensitivity", 5.2f});

  e.push_back({"TotalCoins", 100});
  e.push_back({"TotalKeys", 5});
  e.push_back({"TotalDiamonds", 5});
  e.push_back({"Level", 1});
  e.push_back({"CurrentLevelScore", 0});
  e.push_back({"HighScore", 0});

  e.push_back({"Tank1Level", 1});
  e.push_back({"Tank2Level", 1});
  e.push_back({"HelicopterLevel", 1});
  e.push_back({"VanLevel", 1});
  e.push_back({"IsEnemyActive", text("No")});
  e.push_back({"CurrentBigEnemy", text("Tank1")});
  e.push_back({"IsBigEnemyDestroyed", text("No")});

  e.push_back({"IsRegularCannonUpgraded", text("Yes")});
  e.push_back({"IsDoubleCannonUpgraded", text("No")});
  e.push_back({"IsPistolsUpgraded", text("No")});
  e.push_back({"IsMachinGunUpgraded", text("No")});
  e.push_back({"IsPistolsAndDoubleCannonUpgraded", text("No")});
  e.push_back({"CurrentWeapon", text("RegularCannon")});

  for (int i = 1; i <= 4; ++i) e.push_back({Family("IsPaint", i, "Buy"), yes(i == 1)});
  e.push_back({"CurrentPaint", text("Paint1")});

  for (const char* bar : {"MainWeaponLevel", "ArmorLevel", "SideWeaponLevel", "CannonLevel"}) {
    e.push_back({bar, 0.1f});
  }

  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("MainWeaponUpgradeNumber", i), yes(i == 1)});
    e.push_back({Family("MainWeapon", i, "UpgradeAmount"), Price(150, i)});
  }
  e.push_back({"CurrentMainWeaponUpgrade", 2});

  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("ArmorUpgradeNumber", i), yes(i == 1)});
    e.push_back({Family("Armor", i, "UpgradeAmount"), Price(150, i)});
  }
  e.push_back({"CurrentArmorUpgrade", 2});
  e.push_back({"PlayerMaxArmor", 2});
  e.push_back({"IsSideWeaponUpgraded", text("No")});
  e.push_back({"IsTopGunUpgraded", text("No")});

  for (const char* track : {"Boost", "Magnet", "TwoX", "DoubleBullets"}) AddPickupTrack(e, track);

  e.push_back({"CurrentDoubleCoinsPickupUpgrade", 2});
  e.push_back({"DoubleCoinsPickup1UpgradeAmount", 0});
  e.push_back({"DoubleCoinsPickup2UpgradeAmount", 5000});

  e.push_back({"CurrentDrone", 0});
  for (int i = 1; i <= 10; ++i) {
    e.push_back({Family("DroneNumber", i, "Upgraded"), text("No")});
    e.push_back({Family("Drone", i, "UpgradeAmount"), 1000 * i});
  }

  e.push_back({"CurrentCar", 0});
  for (int i = 1; i <= 8; ++i) {
    e.push_back({Family("CarNumber", i, "Selected"), yes(i == 1)});
    if (i >= 2) e.push_back({Family("Car", i, "UpgradedAmount"), 100 * i});
  }
  return e;
}

}  // namespace

const std::vector<SavedStateDefaults::Entry>& SavedStateDefaults::Ordered() {
  static const Entries entries = Build();
  return entries;
}

const char* SavedStateDefaults::TypeOf(const std::string& key) {
  for (const auto& [name, value] : Ordered()) {
    if (name == key) return engine::SettingTypeName(value);
  }
  // The keys their owners create on first use.
  static const std::pair<const char*, const char*> owned[] = {
      {"Timeee", "string"}, {"PlayDate", "string"}, {"Day", "int"}, {"ImageName", "int"}};
  for (const auto& [name, type] : owned) {
    if (key == name) return type;
  }
  // "Ad" + i + "Shown", i written in decimal from 1.
  const std::string_view prefix = "Ad", suffix = "Shown";
  if (key.size() > prefix.size() + suffix.size() && key.starts_with(prefix) &&
      key.ends_with(suffix)) {
    const std::string_view index(key.data() + prefix.size(),
                                 key.size() - prefix.size() - suffix.size());
    const bool decimal =
        std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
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
