#include <gtest/gtest.h>

#include "support/FolderLayers.h"

namespace {

// The game's folders stack in one order: the run's state sits low so the player, enemies and
// pickups report to it without knowing the HUD that shows it; scenes on top wire them all.
TEST(GameLayers, EachFolderIncludesOnlyTheFoldersBelowIt) {
  testing_support::ExpectFolderLayers(
      "game",
      testing_support::Stacked({"core", "art", "effects", "state", "pickups", "player", "enemies",
                                "run", "hud", "menu", "scenes"}),
      {"engine"});
}

}  // namespace
