/*
 * Runs the game manager through scene loads and direct calls, watching the static `instance` and
 * `session`, the stored defaults and the music player. Loading the menu gives the one manager that
 * later loads must keep, while `Instance()` makes one on demand when there is none. The road set
 * in `session` picks the clip when `PlayBgMusic()` is called, so the tests set the road first and
 * then play.
 */
#include <gtest/gtest.h>

#include "engine/platform/SceneCalls.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SavedStateDefaults.h"
#include "support/GameFixture.h"

namespace {

using game::GameManager;

class GameManagerTest : public testing_support::GameFixture {
 protected:
  int CountManagers() {
    int count = 0;
    for (const auto& object : world().objects())
      count += object->GetComponent<GameManager>() != nullptr;
    return count;
  }
};

TEST_F(GameManagerTest, FlagsStartAsAtLaunch) {
  // Reads the static field, since calling `Instance()` would create the very manager that must not
  // exist yet. Other tests here change `session.CurrentRoad`, and a static outlives a test within
  // one process, so these values also depend on the state being reset between tests.
  EXPECT_FALSE(GameManager::instance);
  EXPECT_FALSE(GameManager::session.BoostIsOn);
  EXPECT_EQ(GameManager::session.CurrentRoad, 0);
  EXPECT_FALSE(GameManager::session.RewardedForAd);
  EXPECT_FALSE(GameManager::session.RewardedForCoin);
  EXPECT_TRUE(GameManager::session.WelcomeBack);
  EXPECT_TRUE(GameManager::session.IsGameStart);
  EXPECT_FALSE(GameManager::session.ShowUpgradePanel);
  EXPECT_EQ(GameManager::session.NotRewardedFor, game::ContinueRefusal::kNone);
}

TEST_F(GameManagerTest, OneManagerSurvivesEveryLoadAndItsMusicPlaysOn) {
  LoadScene(game::scene::Main);
  GameManager* first = GameManager::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 100);
  GameManager::session.CurrentRoad = 2;
  first->PlayBgMusic();

  // The menu's own timers stamp their times on every load; only the defaults count here.
  int writes = 0;
  // Watching starts after the first load, which has already stored the defaults (100 coins above),
  // so a count above 0 can come only from the later loads.
  engine::Subscription watching =
      store().AddWriteObserver([&](const std::string& key, const engine::SettingValue&) {
        for (const auto& entry : game::SavedStateDefaults::Ordered()) writes += entry.first == key;
      });
  engine::LoadScene(game::scene::Play);
  Step();
  engine::LoadScene(game::scene::Main);
  Step();
  EXPECT_EQ(GameManager::instance.get(), first);
  EXPECT_EQ(CountManagers(), 1);
  EXPECT_EQ(writes, 0) << "the copy in the reloaded menu writes nothing";
  ASSERT_NE(first->musicPlayer(), nullptr);
  EXPECT_TRUE(first->musicPlayer()->isPlaying());
  // Road 2 chose this clip before the two loads, so finding it still set shows that neither load
  // reset the player.
  EXPECT_EQ(first->musicPlayer()->clip, first->OffroadBgMusic);
  first->StopBgMusic();
  EXPECT_FALSE(first->musicPlayer()->isPlaying());
}

TEST_F(GameManagerTest, InstanceOnDemandMakesAManagerWithItsOwnPlayer) {
  GameManager* made = GameManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "GameManager");
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 5);
  ASSERT_NE(made->musicPlayer(), nullptr);
  EXPECT_TRUE(made->musicPlayer()->loop);
  EXPECT_EQ(GameManager::Instance(), made);
  // With no clips and no road, playing starts the empty player and changes nothing.
  made->PlayBgMusic();
  EXPECT_EQ(made->musicPlayer()->clip, nullptr);
}

TEST_F(GameManagerTest, MusicFollowsTheRoadAndAnUnsetRoadKeepsTheClip) {
  LoadScene(game::scene::Main);
  GameManager* manager = GameManager::instance.get();
  engine::AudioSource* player = manager->musicPlayer();
  struct Case {
    int road;
    std::shared_ptr<const engine::AudioClip> clip;
  };
  // The order matters: roads 0 and 7 have no clip of their own, so they must come after road 3 and
  // still find the snow clip it left.
  for (const Case& c : {Case{1, manager->AsphaltBgMusic}, Case{2, manager->OffroadBgMusic},
                        Case{3, manager->SnowBgMusic}, Case{0, manager->SnowBgMusic},
                        Case{7, manager->SnowBgMusic}}) {
    GameManager::session.CurrentRoad = c.road;
    manager->PlayBgMusic();
    EXPECT_EQ(player->clip, c.clip) << "road " << c.road;
    EXPECT_TRUE(player->isPlaying());
  }
  // If these two were the same clip, the comparisons above could pass without the music ever
  // changing.
  EXPECT_NE(manager->AsphaltBgMusic, manager->SnowBgMusic);
}

}  // namespace
