#include <gtest/gtest.h>

#include <filesystem>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

// At a boss level with a strong car, the built-in driver meets the first tank, beats it, and the
// store moves the cycle on to the second tank.
TEST(BossFightTest, AutoplayBeatsTheFirstTankAtLevelThree) {
  const fs::path dir = BinaryRunner::FreshDir("bossfight");
  const std::string save = "--data-dir '" + dir.string() + "' ";
  for (const char* setting :
       {"Level int 3", "IsPlayTutorial string No", "CurrentMainWeaponUpgrade int 6",
        "IsTopGunUpgraded string Yes", "CurrentDrone int 4", "PlayerMaxArmor int 60"}) {
    ASSERT_EQ(BinaryRunner::Run(save + "settings set " + setting).status, 0) << setting;
  }
  const fs::path shot = dir / "fight.png";
  auto played = BinaryRunner::Run(
      save + "--headless --autoplay --seed 3 --seconds 100 --screenshot '" + shot.string() + "'");
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(BinaryRunner::Run(save + "settings get Tank1Level").out, "int\t2\n");
  EXPECT_EQ(BinaryRunner::Run(save + "settings get CurrentBigEnemy").out, "string\tTank2\n");
  EXPECT_EQ(BinaryRunner::Run(save + "settings get IsBigEnemyDestroyed").out, "string\tYes\n");
  fs::remove_all(dir);
}

}  // namespace
