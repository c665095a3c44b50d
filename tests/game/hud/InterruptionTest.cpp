// A run interrupted by a pause, a lost focus or a video: it keeps its game time, nothing moves, the
// steering ends, and the continue offer takes the pause's place.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunPause.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

// Timed effects against everything that stops a run for a while: each keeps its game-time
// length, or, where a death ends it, ends cleanly.

namespace {

using engine::Time;
using namespace game;

// The helpers are public because the tables below hold plain lambdas, which reach the fixture from
// outside through a reference.
class InterruptionTest : public testing_support::GameFixture {
 public:
  InterruptionTest() {
    if (!engine().templates().Has(EffectTemplates::kCountdownSfx)) {
      EffectTemplates::Register(engine().templates());
    }
  }
  void StartRun() {
    StartRunPastTutorial([](engine::SettingsStore& s) {
      s.SetInt(key::PlayerMaxArmor, 1000);
      s.SetInt(key::TotalCoins, 1000);  // a continue for coins
    });
    ui = engine::FindObjectOfType<PlayUi>();
    car = engine::FindObjectOfType<PlayerManager>();
    steering = engine::FindObjectOfType<PlayerSliderMovement>();
    events = engine::EventSystem::current();
    // The middle of the steering area, where the mouse presses in the tests further down.
    SDL_FRect r = steering->gameObject().GetComponent<engine::RectTransform>()->Rect();
    steeringCentre = {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Collect(const char* pickupTag) {
    // Hands the pickup's collider straight to the car's trigger handler, so no car has to be
    // steered into it.
    car->OnTriggerEnter2D(*Tagged(pickupTag)->GetComponent<engine::BoxCollider2D>());
  }
  bool Paused() const { return ui->pause->PausePanel->activeSelf(); }
  using GameFixture::StepSeconds;
  using GameFixture::Tap;
  engine::World& World() { return world(); }
  bool AnyVehicleBoosting() {
    // Looks through every lane and passes over empty entries; a single vehicle at exactly the
    // boost speed is enough.
    for (const auto& lane : EnemyVehiclePooling::instance->LaneLists) {
      for (const auto& vehicle : lane) {
        if (vehicle && vehicle->GetComponent<EnemyVehicle>()->speed == EnemyVehicle::kBoostSpeed)
          return true;
      }
    }
    return false;
  }

  // StartRun fills these in. A test that starts its run in another way has to set those it uses.
  PlayUi* ui = nullptr;
  PlayerManager* car = nullptr;
  PlayerSliderMovement* steering = nullptr;
  engine::EventSystem* events = nullptr;
  glm::vec2 steeringCentre{0.0f};
};

struct Effect {
  const char* name;
  std::function<void(InterruptionTest&)> start;
  // Tells from the game's own state whether the effect is active.
  std::function<bool(InterruptionTest&)> on;
  double seconds;       // of game time, at the default upgrade levels
  bool endsWithTheCar;  // a death takes it with the car
};

// From a run in play to a run that stands still, and back to a run in play.
struct Interruption {
  const char* name;
  std::function<void(InterruptionTest&)> stop, resume;
};

// Without these GoogleTest would print the parameters as raw bytes, since the structs hold
// functions.
void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }
void PrintTo(const Interruption& i, std::ostream* os) { *os << i.name; }

class EffectAcrossInterruption
    : public InterruptionTest,
      public testing::WithParamInterface<std::tuple<Effect, Interruption>> {};

TEST_P(EffectAcrossInterruption, KeepsItsGameTimeLengthOrEndsCleanly) {
  const auto& [effect, interruption] = GetParam();
  StartRun();
  // Taken before the effect starts. All the times below count from here in game time, which stands
  // still while the game is stopped.
  const double begun = Time::time;
  effect.start(*this);
  ASSERT_TRUE(effect.on(*this));
  StepUntilTime(begun + 0.5);
  interruption.stop(*this);
  // The effect must outlast the stop, except one that goes with the car, and then only once the
  // game stands still.
  EXPECT_TRUE(effect.on(*this) || (effect.endsWithTheCar && Time::timeScale == 0.0f));
  interruption.resume(*this);
  ASSERT_FALSE(Paused());
  // An assertion, because the waits below are for game time, which would not pass in a stopped
  // run.
  ASSERT_EQ(Time::timeScale, 1.0f);
  // Found by its name in the table, so a renamed entry has to be renamed here too.
  const bool died = std::string(interruption.name) == "deathAndContinue";
  if (died && effect.endsWithTheCar) {
    EXPECT_FALSE(effect.on(*this));
    EXPECT_FALSE(GameManager::session.BoostIsOn);
    EXPECT_FALSE(AnyVehicleBoosting()) << "the traffic is back at its own speed";
    return;
  }
  // With 4 s the effect is on at 3.9 and off at 4.1. A death fits in before that: it comes at 0.5,
  // the game-over screen follows a second later, and the notice after the continue takes no game
  // time.
  StepUntilTime(begun + effect.seconds - 0.1);
  EXPECT_TRUE(effect.on(*this)) << "still on just before its end";
  StepUntilTime(begun + effect.seconds + 0.1);
  EXPECT_FALSE(effect.on(*this)) << "over at its end";
  EXPECT_FALSE(AnyVehicleBoosting());
}

// The boost counts as on when the session says so and the traffic has its speed as well, so a flag
// left without its effect would show.
const Effect kEffects[] = {
    {"doubleBullets", [](InterruptionTest& t) { t.Collect(tag::DoubleBulletP); },
     [](InterruptionTest& t) { return t.steering->BulletShoots == 2; }, 4.0, false},
    {"twoX", [](InterruptionTest& t) { t.Collect(tag::TwoX); },
     [](InterruptionTest& t) { return t.ui->state->TwoXIsOn; }, 4.0, false},
    {"magnet", [](InterruptionTest& t) { t.Collect(tag::MagnetP); },
     [](InterruptionTest&) { return engine::FindObjectOfType<Magnet>() != nullptr; }, 4.0, true},
    {"boost", [](InterruptionTest& t) { t.Collect(tag::BoostP); },
     [](InterruptionTest& t) { return GameManager::session.BoostIsOn && t.AnyVehicleBoosting(); },
     2.0, true},
};

const Interruption kInterruptions[] = {
    {"pauseKey",
     [](InterruptionTest& t) {
       t.Tap("Escape");
       ASSERT_TRUE(t.Paused());
       // If these 3 s counted, an effect of 4 s stopped at 0.5 would have 0.5 s left and miss the
       // check at 3.9.
       t.StepSeconds(3.0);
     },
     [](InterruptionTest& t) { t.Tap("Escape"); }},
    {"focusLoss",
     [](InterruptionTest& t) {
       t.World().BroadcastFocus(false);
       ASSERT_TRUE(t.Paused());
       t.StepSeconds(3.0);
     },
     [](InterruptionTest& t) {
       // Getting the focus back does not end the pause; the player has to do that, here with P.
       t.World().BroadcastFocus(true);
       t.Tap("P");
     }},
    {"deathAndContinue",
     [](InterruptionTest& t) {
       t.ui->state->UpdateHealth(int(t.ui->hud->HealthSlider->maxValue()));
       t.StepSeconds(1.05);
       ASSERT_TRUE(t.ui->GameOverPanel->activeSelf());
     },
     [](InterruptionTest& t) {
       // StartRun gave 1000 coins, enough for the price of the continue.
       ASSERT_TRUE(engine::EventSystem::current()->Click("GameOverCoinBtn"));
       // Past the two-second notice, so the run is in play again on return.
       t.StepSeconds(2.1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, EffectAcrossInterruption,
                         testing::Combine(testing::ValuesIn(kEffects),
                                          testing::ValuesIn(kInterruptions)),
                         [](const auto& test) {
                           // Test names may hold letters, digits and underscores, so the table
                           // names keep to these, as in "boost_pauseKey".
                           return std::string(std::get<0>(test.param).name) + "_" +
                                  std::get<1>(test.param).name;
                         });

}  // namespace

namespace {

// Per-frame easings hold while paused and go on after.
TEST_F(InterruptionTest, NothingMovesWhilePaused) {
  // Starts its own run instead of using StartRun, because it needs a drone; steering therefore
  // stays null here.
  StartRunPastTutorial([](engine::SettingsStore& s) {
    s.SetInt(key::PlayerMaxArmor, 1000);
    s.SetInt(key::CurrentDrone, 1);
  });
  car = engine::FindObjectOfType<PlayerManager>();
  events = engine::EventSystem::current();
  ui = engine::FindObjectOfType<PlayUi>();
  Collect(tag::BoostP);
  // The boost lasts 2 s, so at 2.2 its shield is on its way out and still there to be watched.
  StepSeconds(2.2);  // the boost is over and its shield flies off
  engine::GameObject* coin = engine::Instantiate(tpl::CoinsPA, {4.0f, 8.0f, 0.0f});
  car->rb2d->SetPosition({4.0f, car->rb2d->position().y});  // the drone has a way to go
  // One frame of play, so that the coin and the drone take up their new places before the pause.
  Step();
  struct Mover {
    const char* name;
    engine::GameObject* object;
  };
  auto* shield = engine::FindObjectOfType<game::Boost>();
  ASSERT_NE(shield, nullptr);
  const Mover movers[] = {{"attracted coin", coin},
                          {"drone", engine::FindWithTag(tag::Drone)},
                          {"boost shield", &shield->gameObject()}};
  // Copies the positions, so that three moments can be compared afterwards.
  auto where = [&] {
    std::vector<glm::vec3> at;
    for (const Mover& m : movers) at.push_back(m.object->transform().position());
    return at;
  };
  Tap("Escape");
  ASSERT_TRUE(Paused());
  // Taken once the pause is on, so movement on the frame of the key press does not count against
  // it.
  const auto before = where();
  Step(10);
  const auto paused = where();
  Tap("Escape");
  Step(3);
  const auto after = where();
  for (size_t i = 0; i < std::size(movers); ++i) {
    SCOPED_TRACE(movers[i].name);
    // Exact equality: even a small drift over the ten paused frames fails.
    EXPECT_EQ(paused[i], before[i]);
    // Shows that each object really had somewhere to go; one that had already arrived would pass
    // the check above for nothing.
    EXPECT_NE(after[i], paused[i]);
  }
}

}  // namespace

namespace {

struct Holder {
  const char* name;
  std::function<void(InterruptionTest&)> press, letGo;
};

// The bool tells whether the press is let go while the run stands still or after it is back.
class PressAcrossInterruption
    : public InterruptionTest,
      public testing::WithParamInterface<std::tuple<Holder, Interruption, bool>> {};

void PrintTo(const Holder& h, std::ostream* os) { *os << h.name; }

// A press held through a pause or a death ends there; letting go after the run is back ends
// whatever was pressed again, and the next press fires as the first did.
TEST_P(PressAcrossInterruption, EndsForTheSteeringTooAndTheNextPressFires) {
  const auto& [holder, interruption, letGoWhileStopped] = GetParam();
  StartRun();
  holder.press(*this);
  Step();
  ASSERT_TRUE(steering->IsPressed);
  interruption.stop(*this);
  if (letGoWhileStopped) {
    holder.letGo(*this);
    Step();
    // In play, letting go sets the time scale to 0.4; done during a pause or a death, that would
    // set the stopped game moving.
    EXPECT_EQ(Time::timeScale, 0.0f) << "a run that stands still stays still";
  }
  interruption.resume(*this);
  if (!letGoWhileStopped) holder.letGo(*this);
  Step();
  // Steering, guns and slider each hold a part of the press, and all must have let go; otherwise
  // the car would go on firing with nothing held.
  EXPECT_FALSE(steering->IsPressed);
  EXPECT_FALSE(steering->IsInvoking(method::Firing)) << "the guns stop";
  EXPECT_FALSE(steering->PlayerMovementSlider->pressed());
  // A press that was never properly ended could swallow this one, so it has to start the steering
  // and the guns afresh.
  holder.press(*this);
  Step();
  EXPECT_TRUE(steering->IsPressed);
  EXPECT_TRUE(steering->IsInvoking(method::Firing));
  EXPECT_EQ(Time::timeScale, 1.0f);
  holder.letGo(*this);
  Step();
  EXPECT_FALSE(steering->IsPressed);
  EXPECT_EQ(Time::timeScale, 0.4f) << "let go: slow motion";
}

const Holder kHolders[] = {
    {"space", [](InterruptionTest& t) { t.events->KeyDown("Space"); },
     [](InterruptionTest& t) { t.events->KeyUp("Space"); }},
    {"mouse", [](InterruptionTest& t) { t.events->PointerDown(t.steeringCentre); },
     [](InterruptionTest& t) { t.events->PointerUp(t.steeringCentre); }},
};

// Two holders, three interruptions and two moments of letting go make twelve tests.
INSTANTIATE_TEST_SUITE_P(Table, PressAcrossInterruption,
                         testing::Combine(testing::ValuesIn(kHolders),
                                          testing::ValuesIn(kInterruptions), testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "_" +
                                  std::get<1>(test.param).name +
                                  (std::get<2>(test.param) ? "_letGoMeanwhile" : "_letGoAfter");
                         });

}  // namespace

namespace {

// A pause asked for on the very frame the game-over offer opens, as the app's input phase
// delivers it: the offer takes the pause's place, and a continue plays on unpaused.
class PauseOnTheGameOverFrame : public InterruptionTest,
                                public testing::WithParamInterface<Interruption> {};

TEST_P(PauseOnTheGameOverFrame, TheOfferTakesThePlaceOfThePause) {
  StartRun();
  ui->state->UpdateHealth(int(ui->hud->HealthSlider->maxValue()));
  // The offer opens one second of game time after the armour is gone, which gives the frame to aim
  // at.
  const double gameOverDue = Time::time + 1.0;
  bool asked = false;
  engine().SetInputHook([&] {
    // The small tolerance catches the right frame even if the summed frame times fall just short
    // of the due time; the flag keeps it to one request.
    if (!asked && Time::time + Time::kEpsilon >= gameOverDue) {
      asked = true;
      GetParam().stop(*this);
    }
    // This hook takes the place of the usual one, so it has to tick the events itself.
    events->Tick(Time::unscaledDeltaTime);
  });
  StepUntilTime(gameOverDue);
  // The first hook refers to local variables of this test; the new one just ticks the events.
  engine().SetInputHook([&] { events->Tick(Time::unscaledDeltaTime); });
  // Without this the test could pass with no pause ever asked for.
  ASSERT_TRUE(asked);
  ASSERT_TRUE(ui->GameOverPanel->activeSelf()) << "the offer opened on that frame";
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Time::timeScale, 0.0f);

  // Asked again while the offer is up: nothing happens.
  GetParam().stop(*this);
  Step();
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(ui->GameOverPanel->activeSelf());

  ASSERT_TRUE(events->Click("GameOverCoinBtn"));
  StepSeconds(2.1);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(ui->PlayPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f);
  Tap("Escape");
  EXPECT_TRUE(Paused()) << "the continued run pauses as before";
  EXPECT_EQ(Time::timeScale, 0.0f);
}

// These requests neither step nor expect a pause screen, unlike those in kInterruptions, because
// they run inside a frame and the pause is to be refused. The resume functions are empty and must
// not be called: an empty std::function throws.
const Interruption kPauseRequests[] = {
    {"pauseKey",
     [](InterruptionTest& t) {
       t.events->KeyDown("Escape");
       t.events->KeyUp("Escape");
     },
     {}},
    {"focusLoss", [](InterruptionTest& t) { t.World().BroadcastFocus(false); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, PauseOnTheGameOverFrame, testing::ValuesIn(kPauseRequests),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
