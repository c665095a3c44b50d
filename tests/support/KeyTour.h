#pragma once

#include "game/core/Names.h"

namespace testing_support {

// The whole game by keys alone, as a player without a mouse goes through it: the welcome, a
// run to its results (the car has one point of armour, so the first hit ends it and the
// continue offer runs out), AGAIN, a second run, HOME, the garage where the first drone is
// bought with coins, back to the menu, the settings and back. The same tour is played in the
// engine and, as a replay of key lines, by the built game.
struct KeyTourStep {
  enum class Action { kTap, kDown, kUp };  // a tap is down and up in one frame
  double within;      // seconds that may pass first: enough for the slowest machine's wait
  const char* focus;  // what has the focus then (nullptr: no matter)
  const char* key;    // nullptr: only the wait
  Action action = Action::kTap;

  int frames() const { return int(within * 60); }
};

// The store the tour starts from: past the tutorials, car 1 with one point of armour.
struct KeyTourSetting {
  const char* key;
  const char* type;  // "int" or "string"
  const char* value;
};
inline constexpr KeyTourSetting kKeyTourStore[] = {
    {"IsMainTutorial", "string", "No"}, {"IsPlayTutorial", "string", "No"},
    {"Ad1Shown", "string", "Yes"},      {"CurrentCar", "int", "1"},
    {"PlayerMaxArmor", "int", "1"},     {"TotalCoins", "int", "1000"}};

inline constexpr KeyTourStep kKeyTour[] = {
    {3.0, game::menu::LetsGo, "Return"},
    {0.0, game::menu::OnPlayPressed, "Return"},
    // The continue offer opens on its first offer; the results open on AGAIN once counted.
    {90.0, game::play::GameOverCoinBtn, nullptr},
    {20.0, game::play::Restart, "Return"},
    {90.0, game::play::GameOverCoinBtn, nullptr},
    // Played by keys, the ring is up on every screen: the first arrow moves it.
    {20.0, game::play::Restart, "Left"},
    {0.0, game::play::Home, "Return"},
    // Down to the garage, over to its drones tab (the tab already chosen takes no press: the
    // focus moves on to its neighbour), down to the first drone's buy button.
    {3.0, game::menu::OnPlayPressed, "Down"},
    // The car on show is the one driven: nothing to buy or select, so the garage opens on home.
    {0.0, game::menu::OnUpgradeCarPressed, "Return"},
    {0.0, game::menu::DoneUpgrade, "Down"},
    {0.0, nullptr, "Right"},
    {0.0, nullptr, "Return"},
    {0.0, game::menu::OnUpgradePickupClick, "Down"},
    {0.0, nullptr, "Down"},
    {0.0, game::menu::PurchaseOrSelectDrone, "Return"},
    {0.0, nullptr, "Escape"},
    // Shift+Tab walks back to the settings button; Escape closes the settings again.
    {0.0, game::menu::OnPlayPressed, "Left Shift", KeyTourStep::Action::kDown},
    {0.0, nullptr, "Tab"},
    {0.0, game::menu::OpenHighScores, "Tab"},
    {0.0, nullptr, "Tab"},
    {0.0, nullptr, "Tab"},
    {0.0, nullptr, "Left Shift", KeyTourStep::Action::kUp},
    {0.0, game::menu::OnSettingsPressed, "Return"},
    {0.0, game::menu::DoneSettings, "Escape"},
    {0.0, game::menu::OnPlayPressed, nullptr},
};

}  // namespace testing_support
