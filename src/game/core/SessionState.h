#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// What the game keeps between scenes for as long as the app runs and never stores: the notes the
// menu and a run leave each other. A fresh launch starts from these values.
struct SessionState {
  bool BoostIsOn = false;
  bool IsLuckyDrawCoins = false;
  bool IsLuckyDrawAd = false;
  int CurrentRoad = 0;
  int AdCoins = 0;
  std::string NotRewardedFor;
  std::string RewardedForAd = "No";
  std::string RewardedForAdMain = "No";
  std::string RewardedForCoin = "No";
  std::string WelcomeBack = "Yes";
  std::string IsGameStart = "True";
  std::string ShowUpgradePanel = "False";

  bool operator==(const SessionState&) const = default;

  // Every value by its name, as text: "true"/"false", a decimal number, or the string itself.
  std::vector<std::pair<std::string, std::string>> Named() const;
  // Sets one value from such a text. False, changing nothing, for a name that is none of them or
  // a text that is no value of its kind.
  bool Set(const std::string& name, const std::string& text);
};

}  // namespace game
