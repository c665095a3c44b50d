/*
 * Checks what pressing play on the main menu does with and without keys. With keys in the store
 * one is spent, car 1 is recorded as current and selected, and the play scene follows; with none,
 * the scene, the keys and the current car stay as they were.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "support/GameFixture.h"

namespace {

class TitleScreenTest : public testing_support::GameFixture {
 protected:
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
};

TEST_F(TitleScreenTest, PlaySpendsAKeyAndStartsARunWithTheShownCar) {
  LoadScene(game::scene::Main);
  store().SetInt("TotalKeys", 3);
  Step();
  ASSERT_TRUE(Events().Click("OnPlayPressed"));
  // A frame is stepped before the active scene is read, so the change can complete.
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play);
  EXPECT_EQ(store().GetInt("TotalKeys"), 2);
  EXPECT_EQ(store().GetInt("CurrentCar"), 1);
  EXPECT_EQ(store().GetString("CarNumber1Selected"), "Yes");
}

TEST_F(TitleScreenTest, PlayWithoutKeysOnlyShowsTheNoKeysPanel) {
  LoadScene(game::scene::Main);
  store().SetInt("TotalKeys", 0);
  Step();
  Events().Click("OnPlayPressed");
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main);
  EXPECT_NE(engine::Find("keyBuysWhenPlayUnable"), nullptr);
  EXPECT_EQ(store().GetInt("TotalKeys"), 0);
  EXPECT_EQ(store().GetInt("CurrentCar"), 0);
  Events().Click("CloseNoKeys");
  EXPECT_EQ(engine::Find("keyBuysWhenPlayUnable"), nullptr);
}

}  // namespace
