#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// What turned down the last continue offer the player asked for, so that the run can say why.
enum class ContinueRefusal { kNone, kCoins, kAd };

// What the game keeps between scenes for as long as the app runs and never stores: the notes the
// menu and a run leave each other. A fresh launch starts from these values.
struct SessionState {
  bool BoostIsOn = false;
  bool IsLuckyDrawCoins = false;
  bool IsLuckyDrawAd = false;
  int CurrentRoad = 0;
  int AdCoins = 0;
  ContinueRefusal NotRewardedFor = ContinueRefusal::kNone;
  // The run's continue was paid for by a video / by coins; the menu's coin video has paid.
  bool RewardedForAd = false;
  bool RewardedForAdMain = false;
  bool RewardedForCoin = false;
  // The menu greets the player once a launch.
  bool WelcomeBack = true;
  // No menu has opened yet this launch, so the promotion may show.
  bool IsGameStart = true;
  // A level was completed: the menu opens on the upgrades.
  bool ShowUpgradePanel = false;

  bool operator==(const SessionState&) const = default;

  // Every value by its name, as text: "true"/"false", a decimal number, or the refusal's name
  // ("none", "coins", "ad").
  std::vector<std::pair<std::string, std::string>> Named() const;
  // Sets one value from such a text; a flag also takes "Yes"/"No"/"True"/"False" and the refusal
  // "", "Coins" and "Ad", as files written when these were texts hold them. False, changing
  // nothing, for a name that is none of them or a text that is no value of its kind.
  bool Set(const std::string& name, const std::string& text);
};

}  // namespace game
