/*
 * Checks how coins reach the player: a burst caught by the magnet turns into single coins, an
 * attracted coin flies to the car, and a flying coin is counted when it arrives. Setup starts a
 * run with plenty of armour and finds the car, which the tests use as the target or as the
 * receiver of direct collision calls. Results are read from the run's coin count and from whether
 * the coin objects still live.
 */
#include <gtest/gtest.h>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/pickups/Attract.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerManager.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using engine::GameObject;

class MagnetCatchTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 1000); });
    car = engine::FindObjectOfType<PlayerManager>();
  }
  // A coin burst far off the road, with a given number of particles.
  GameObject* Coins(int particles) {
    GameObject* coins = engine::Instantiate(tpl::NCoinP, {40.0f, 40.0f, 0.0f});
    auto* system = coins->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(system->GetParticles().size(), 3u);
    // The template brings three particles, and copies of the first fill the burst up to the number
    // asked for. A number below three leaves it at three.
    while (int(system->GetParticles().size()) < particles) {
      engine::ParticleSystem::Particle copy = system->GetParticles().front();
      const_cast<std::vector<engine::ParticleSystem::Particle>&>(system->GetParticles())
          .push_back(copy);
    }
    return coins;
  }
  PlayerManager* car = nullptr;
};

TEST_F(MagnetCatchTest, EveryParticleBecomesACoinThatFliesToTheCar) {
  GameObject* field = engine::Instantiate(tpl::Magnet, car->transform().position());
  // Held as a Ref because the burst is destroyed during the test, and its liveness is asked for
  // afterwards.
  engine::Ref<GameObject> coins = Coins(6);
  field->GetComponent<Magnet>()->OnParticleCollision(*coins);
  int copies = 0;
  for (const auto& o : world().objects())
    copies += o->name == tpl::CoinsPA && o->activeInHierarchy();
  EXPECT_EQ(copies, 6);
  Step();
  EXPECT_FALSE(coins.IsAlive()) << "the burst is used up";
}

TEST_F(MagnetCatchTest, ABurstTouchingTheCarCountsOnce) {
  auto* ui = engine::FindObjectOfType<PlayUi>();
  GameObject* coins = Coins(3);
  // Particle collisions can report the same burst repeatedly, so three calls for one source must
  // still add a single coin.
  for (int i = 0; i < 3; ++i) car->OnParticleCollision(*coins);
  EXPECT_EQ(ui->state->PlayCoins, 1);
}

TEST_F(MagnetCatchTest, AttractedCoinClosesHalfAUnitAFrame) {
  glm::vec3 at = car->transform().position() + glm::vec3(0.0f, 3.0f, 0.0f);
  engine::Ref<GameObject> coin = engine::Instantiate(tpl::CoinsPA, at);
  Step();
  ASSERT_TRUE(coin.IsAlive());
  // The coin starts 3 units above the car, so one frame brings it to 2.5.
  EXPECT_NEAR(coin->transform().position().y, at.y - 0.5f, 1e-3);
  // Close to the car it lands on it in one frame, and the car takes it.
  auto* ui = engine::FindObjectOfType<PlayUi>();
  // 0.4 is less than the half unit a coin covers in a frame, so it must land on the car rather
  // than overshoot it.
  coin->transform().SetPosition(car->transform().position() + glm::vec3(0.4f, 0.0f, 0.0f));
  Step(3);
  EXPECT_FALSE(coin.IsAlive());
  EXPECT_EQ(ui->state->PlayCoins, 1);
}

TEST_F(MagnetCatchTest, FlyingCoinCountsOnceWhenItReachesTheCounter) {
  auto* ui = engine::FindObjectOfType<PlayUi>();
  engine::Ref<GameObject> coin = engine::Instantiate(tpl::CoinP, {3.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(ui->state->PlayCoins, 0) << "not on creation";
  StepSeconds(1.5);
  EXPECT_FALSE(coin.IsAlive());
  EXPECT_EQ(ui->state->PlayCoins, 1);
}

}  // namespace
