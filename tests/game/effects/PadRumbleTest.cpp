// The pad's rumble in a run, on SDL's virtual pad: each happening harder than the one before,
// stilled by a pause or leaving, nothing when switched off or in a demo.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/effects/PadRumble.h"
#include "game/enemies/BossEnemy.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/hud/PlayUi.h"
#include "game/player/PlayerManager.h"
#include "game/run/AutoPilot.h"
#include "game/run/DemoMode.h"
#include "support/GameFixture.h"
#include "support/VirtualPad.h"

// What a run makes the pad in the player's hands feel, on a virtual pad that keeps what its
// motors were asked.

namespace {

using game::PadRumble;
using testing_support::VirtualPad;

class PadRumbleTest : public testing_support::GameFixture {
 protected:
  ~PadRumbleTest() override {
    game::DemoMode::enabled = false;
    game::AutoPilot::enabled = false;
    engine::EventSystem::playingByItself = false;
  }

  void PlugIn() {
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pad.Pump(engine().gamepads());
  }
  // A run with the pad in the player's hands; what rumbled before is forgotten.
  void StartRun() {
    StartRunPastTutorial(
        [](engine::SettingsStore& s) { s.SetInt(game::key::PlayerMaxArmor, 1000); });
    PlugIn();
    pad.Press(SDL_CONTROLLER_BUTTON_Y, engine().gamepads());
    Step();
    pad.rumbles.clear();
  }
  void HappenAll();

  game::PlayerManager& Car() { return *engine::FindObjectOfType<game::PlayerManager>(); }
  void Touch(const char* tagName) {
    Car().OnTriggerEnter2D(*Tagged(tagName)->GetComponent<engine::BoxCollider2D>());
    Step();
  }

 public:  // what may happen in a run, for the tables
  void Kill() {
    KillAVehicle();
    Step();
  }
  void Hit() { Touch(game::tag::BigBullet); }
  // Down the next lane, past the car.
  void Strike() {
    const glm::vec3 car = Car().transform().position();
    const float beside = game::Lanes::X(4) - game::Lanes::X(3);
    engine::Instantiate(game::tpl::Missile, {car.x + beside, car.y + 4.0f, 0.0f});
    StepSeconds(0.5);
  }
  void BossDeath() {
    engine::GameObject* tank = game::EnemyVehiclePooling::instance->BigEnemyTank1.get();
    tank->SetActive(true);
    Step();
    auto* boss = tank->GetComponent<game::BossEnemy>();
    for (int i = 0; i < 10000 && boss->EnemyHealth->value() > 0.0f; ++i) {
      boss->TakeBullet(*Tagged(game::tag::MBullet));
    }
    Step();
  }
  void Explosion() { Touch(game::tag::Hurdle); }
  void Pause() { Tap("Escape"); }
  void GoHome() { LoadScene(game::scene::Main); }

 protected:
  VirtualPad pad;
};

using Happening = void (PadRumbleTest::*)();
struct Row {
  const char* name;
  Happening happen;
};
// From the lightest to the heaviest; the car's explosion ends the run.
constexpr Row kHappenings[] = {{"a kill", &PadRumbleTest::Kill},
                               {"a hit", &PadRumbleTest::Hit},
                               {"a missile beside the car", &PadRumbleTest::Strike},
                               {"a boss's death", &PadRumbleTest::BossDeath},
                               {"the car's explosion", &PadRumbleTest::Explosion}};

void PadRumbleTest::HappenAll() {
  for (const Row& row : kHappenings) (this->*row.happen)();
}

TEST_F(PadRumbleTest, EachHappeningOfARunRumblesThePadHarderThanTheOneBefore) {
  VirtualPad::Motors before;
  for (const Row& row : kHappenings) {
    SCOPED_TRACE(row.name);
    StartRun();
    (this->*row.happen)();
    const VirtualPad::Motors felt = pad.strongest();
    EXPECT_GT(felt.low, before.low);
    EXPECT_GT(felt.high, before.high);
    before = felt;
  }
}

TEST_F(PadRumbleTest, APauseOrLeavingTheRunStillsThePadAtOnce) {
  const Row ways[] = {{"a pause", &PadRumbleTest::Pause}, {"home", &PadRumbleTest::GoHome}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    StartRun();
    Strike();
    ASSERT_GT(pad.last().low, 0) << "still rumbling";
    (this->*way.happen)();
    EXPECT_EQ(pad.last().low, 0);
    EXPECT_EQ(pad.last().high, 0);
  }
  EXPECT_FALSE(engine::Find(game::play::OnPause)) << "the pause was a pause";
}

TEST_F(PadRumbleTest, SwitchedOffInTheSettingsARunRumblesNothing) {
  OpenSettingsByKeys();
  auto caption = [this] {
    return Object("ToggleRumbleLabel")->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(caption(), "RUMBLE: ON");
  TabTo(game::menu::ToggleRumble);
  Tap("Return");
  EXPECT_EQ(caption(), "RUMBLE: OFF");
  EXPECT_EQ(engine().preferences().GetBool(PadRumble::kPreference), false);
  StartRun();
  HappenAll();
  EXPECT_TRUE(pad.rumbles.empty());
}

TEST_F(PadRumbleTest, ADemoRumblesNothing) {
  store().SetString(game::key::IsPlayTutorial, "No");
  store().SetString(game::key::IsMainTutorial, "No");
  store().SetString("Ad1Shown", "Yes");
  store().SetInt(game::key::CurrentCar, 1);
  store().SetInt(game::key::PlayerMaxArmor, 1000);
  game::DemoMode::enabled = true;
  LoadScene(game::scene::Main);
  PlugIn();
  pad.Press(SDL_CONTROLLER_BUTTON_Y, engine().gamepads());  // the player had the pad
  StepSeconds(2.5);
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LetsGo)) << "past the welcome";
  StepSeconds(game::DemoMode::kIdleSeconds + 4.0);
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Play) << "the demo drives a run";
  pad.rumbles.clear();
  HappenAll();
  EXPECT_TRUE(pad.rumbles.empty());
}

}  // namespace
