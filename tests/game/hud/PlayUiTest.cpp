// The run's HUD: theme and level bar, the chosen car and drone, armour and healing, the end of a
// run, restarts with keys, the first run's lesson and the distance count.

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/KeyForVideo.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunPause.h"
#include "game/hud/RunTutorial.h"
#include "game/player/PlayerManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Time;
using game::GameManager;
using game::PlayUi;

// ui points at the run that was started last. A second StartRun in the same test loads the scenes
// again, so take references from the newest call and leave those of the earlier run alone.
class PlayUiTest : public testing_support::GameFixture {
 protected:
  // Starts a run on a store that has its defaults plus the given changes.
  PlayUi& StartRun(std::function<void(engine::SettingsStore&)> setUp = {}) {
    // The order matters: setUp writes after the menu scene has loaded and before the run scene
    // loads, so the new run is built from the changed values.
    LoadScene(game::scene::Main);
    if (setUp) setUp(store());
    LoadScene(game::scene::Play);
    // This step is the run's first frame. Tests that count frames or metres must include it, as
    // DistanceTextHasAtLeastTwoDigits does.
    Step();
    ui = engine::FindObjectOfType<PlayUi>();
    return *ui;
  }
  // Call it from within setUp: the value has to be in the store before the run scene loads, or the
  // lesson starts and holds the distance at 0.
  void SkipTutorial() {
    // The tutorial was played in an earlier run.
    store().SetString(game::key::IsPlayTutorial, "No");
  }
  // A reference to nothing counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the
  // object does not exist.
  bool Shown(const PlayUi::ObjectRef& object) { return object && object->activeInHierarchy(); }

  PlayUi* ui = nullptr;
};

// One level with the road and the upper end of the level bar that a run on it must get.
struct LevelCase {
  int level;
  int road;
  int barMax;
};

class PlayUiByLevel : public PlayUiTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(PlayUiByLevel, RoadThemeAndLevelBarFollowTheLevel) {
  const LevelCase& c = GetParam();
  PlayUi& run = StartRun([&](engine::SettingsStore& s) {
    s.SetInt(game::key::Level, c.level);
    s.SetInt(game::key::CurrentLevelScore, 700);
  });
  EXPECT_EQ(GameManager::session.CurrentRoad, c.road);
  EXPECT_EQ(run.hud->LevelSlider->maxValue(), float(c.barMax));
  EXPECT_EQ(run.hud->LevelSlider->minValue(), 0.0f);
  EXPECT_EQ(run.hud->LevelSlider->value(), 700.0f);
  EXPECT_EQ(run.hud->CurrentLevelText->text(), std::to_string(c.level));
}

// The roads go 3, 2, 1 and start again, so levels 1, 4 and 7 share road 3. The bar's length
// follows no single step and is listed for each level.
INSTANTIATE_TEST_SUITE_P(Levels, PlayUiByLevel,
                         testing::Values(LevelCase{1, 3, 1000}, LevelCase{2, 2, 4000},
                                         LevelCase{3, 1, 6000}, LevelCase{4, 3, 8000},
                                         LevelCase{5, 2, 12500}, LevelCase{7, 3, 17500}));

// The stored choices count from 1 and the lists from 0: car 3 is Cars[2] and drone 10 is
// Drones[9]. With the defaults no car or drone is active.
TEST_F(PlayUiTest, OnlyTheChosenCarAndDroneAreShown) {
  PlayUi& none = StartRun();
  for (auto& car : none.Cars) EXPECT_FALSE(car->activeSelf());
  for (auto& drone : none.Drones) EXPECT_FALSE(drone->activeSelf());

  PlayUi& chosen = StartRun([](engine::SettingsStore& s) {
    s.SetInt(game::key::CurrentCar, 3);
    s.SetInt(game::key::CurrentDrone, 10);
  });
  for (size_t i = 0; i < chosen.Cars.size(); ++i) EXPECT_EQ(chosen.Cars[i]->activeSelf(), i == 2);
  for (size_t i = 0; i < chosen.Drones.size(); ++i)
    EXPECT_EQ(chosen.Drones[i]->activeSelf(), i == 9);
}

// UpdateHealth takes damage, so a negative amount heals. From 3, a hit of 2 leaves 1; healing 5
// would give 6 but stops at the maximum of 3.
TEST_F(PlayUiTest, HealingFillsTheBarButNeverBeyondIt) {
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::PlayerMaxArmor, 3); });
  EXPECT_EQ(run.hud->HealthSlider->value(), 3.0f);
  run.state->UpdateHealth(2);
  EXPECT_EQ(run.hud->HealthSlider->value(), 1.0f);
  EXPECT_TRUE(Shown(run.hud->Damage));
  run.state->UpdateHealth(-5);
  EXPECT_EQ(run.hud->HealthSlider->value(), 3.0f);
  StepSeconds(1.0);
  EXPECT_FALSE(Shown(run.hud->Damage)) << "the flash hides itself";
}

// An edited save may hold no armour at all: the car still starts with one, and heals to it.
TEST_F(PlayUiTest, StoredArmourBelowOneIsOne) {
  for (int stored : {0, -4, INT_MIN}) {
    PlayUi& run = StartRun([&](engine::SettingsStore& s) {
      s.SetInt(game::key::PlayerMaxArmor, stored);
      // A car has to be chosen here, since the defaults show none and the test needs its
      // PlayerManager.
      s.SetInt(game::key::CurrentCar, 1);
    });
    EXPECT_EQ(run.hud->HealthSlider->maxValue(), 1.0f) << stored;
    EXPECT_EQ(run.hud->HealthSlider->value(), 1.0f) << stored;
    auto* car = engine::FindObjectOfType<game::PlayerManager>();
    ASSERT_NE(car, nullptr);
    // The pickup is handed to the car's trigger directly, so no driving or physics step is needed.
    // The bar is already full at 1 and must stay there.
    car->OnTriggerEnter2D(*Tagged(game::tag::HealthP)->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(run.hud->HealthSlider->value(), 1.0f) << stored;
    // The lower limit applies to the run only: the odd stored value is left as it was.
    EXPECT_EQ(store().GetInt(game::key::PlayerMaxArmor), stored);
  }
}

TEST_F(PlayUiTest, LastArmourEndsTheRunAfterOneSecond) {
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::PlayerMaxArmor, 1); });
  // A slowed clock at the moment of the last hit shows that the end of the run puts the scale back
  // to 1. The one second before the panel is then counted at normal speed.
  Time::timeScale = 0.4f;
  run.state->UpdateHealth(1);
  EXPECT_EQ(run.hud->HealthSlider->value(), 0.0f);
  EXPECT_FALSE(Shown(run.PlayerMovementSliderObj));
  EXPECT_EQ(Time::timeScale, 1.0f);
  StepSeconds(0.9);
  EXPECT_FALSE(Shown(run.GameOverPanel));
  // 0.9 s and 0.2 s make 1.1 s, so the two checks lie on either side of the one second. Once the
  // panel is up the game clock stands still.
  StepSeconds(0.2);
  EXPECT_TRUE(Shown(run.GameOverPanel));
  EXPECT_FALSE(Shown(run.PlayPanel));
  EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(PlayUiTest, RestartSpendsAKeyOrShowsTheNoKeysPanel) {
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::TotalKeys, 0); });
  // The Ref can be asked whether its object still exists, which the plain reference cannot. After
  // the second Restart only same may be used, as run then refers to a destroyed object.
  engine::Ref<PlayUi> same = &run;
  run.Restart();
  Step();
  EXPECT_TRUE(same.IsAlive()) << "the run goes on";
  EXPECT_TRUE(Shown(run.keyForVideo->watchVideoPanel));
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 0);
  run.keyForVideo->CloseKeyVideoPanel();
  EXPECT_FALSE(Shown(run.keyForVideo->watchVideoPanel));

  // With 3 keys the restart takes one, leaving 2, and loads the run scene anew.
  store().SetInt(game::key::TotalKeys, 3);
  run.Restart();
  Step();
  EXPECT_FALSE(same.IsAlive()) << "a fresh run was loaded";
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 2);
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play);
}

TEST_F(PlayUiTest, FirstRunTeachesForTwelveSecondsBeforeTheDistanceCounts) {
  PlayUi& run = StartRun();
  // A time in seconds after StartRun and the hint that must be on screen then.
  struct Moment {
    double at;
    PlayUi::ObjectRef shown;
  };
  EXPECT_TRUE(Shown(run.tutorial->PlayTutorialPanel));
  double now = 0.0;
  for (const Moment& m :
       {Moment{3.9, run.tutorial->HoldYourFingerOnScreen}, Moment{5.9, run.tutorial->Great},
        Moment{9.9, run.tutorial->SwipeLeftRight}, Moment{11.9, run.tutorial->GetReady}}) {
    // Steps only the time since the previous moment: 3.9, 2.0, 4.0 and 2.0 s. Each stop lies 0.1 s
    // before a change of hint, at 4, 6, 10 and 12 s.
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_TRUE(Shown(m.shown)) << "at " << m.at;
    EXPECT_EQ(run.state->DistanceCover, 0.0f);
  }
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(run.tutorial->PlayTutorialPanel));
  EXPECT_EQ(store().GetString(game::key::IsPlayTutorial), "No");
  StepSeconds(1.0);
  // By now 13.1 s have passed, 1.1 s of them after the lesson: 1.1 * 50 is 55 m. The tolerance of
  // 2 m leaves room for a few frames.
  EXPECT_NEAR(run.state->DistanceCover, 50.0f + 0.1 * 50.0f, 2.0f);
}

TEST_F(PlayUiTest, DistanceGrowsFiftyAGameSecondAndStopsWhilePaused) {
  PlayUi& run = StartRun([this](engine::SettingsStore&) { SkipTutorial(); });
  // The first frame has already added distance, so growth is measured from here and not from 0.
  float start = run.state->DistanceCover;
  StepSeconds(2.0);
  EXPECT_NEAR(run.state->DistanceCover - start, 100.0f, 1.0f);
  EXPECT_EQ(run.hud->DistanceCoverText->text(),
            std::to_string(int(std::lround(run.state->DistanceCover))));

  engine::EventSystem::current()->KeyDown("Escape");  // the pause key clicks pause
  EXPECT_TRUE(Shown(run.pause->PausePanel));
  EXPECT_EQ(Time::timeScale, 0.0f);
  float paused = run.state->DistanceCover;
  StepSeconds(3.0);
  EXPECT_EQ(run.state->DistanceCover, paused);
  // The key is let go first, so that the second KeyDown is a new press and not the same one still
  // held.
  engine::EventSystem::current()->KeyUp("Escape");
  engine::EventSystem::current()->KeyDown("Escape");  // and again resumes
  EXPECT_FALSE(Shown(run.pause->PausePanel));
  EXPECT_EQ(Time::timeScale, 1.0f);

  engine().world().BroadcastFocus(false);
  EXPECT_TRUE(Shown(run.pause->PausePanel)) << "losing focus pauses the run";
}

TEST_F(PlayUiTest, DistanceTextHasAtLeastTwoDigits) {
  PlayUi& run = StartRun([this](engine::SettingsStore&) { SkipTutorial(); });
  Step(7);  // with the first frame, 8 frames: 6.7 m
  // 8 frames at 60 a second make 8 / 60 * 50 = 6.67 m, which rounds to 7 and is padded to two
  // digits.
  EXPECT_EQ(run.hud->DistanceCoverText->text(), "07");
}

// With the upgrade at 3 a pickup is worth two coins, so two pickups make 4. By default it is worth
// one.
TEST_F(PlayUiTest, CoinsCountByTheDoubleCoinsUpgrade) {
  PlayUi& single = StartRun();
  single.state->UpdatePlayCoins();
  EXPECT_EQ(single.hud->PlayCoinsText->text(), "1");
  PlayUi& doubled = StartRun(
      [](engine::SettingsStore& s) { s.SetInt(game::key::CurrentDoubleCoinsPickupUpgrade, 3); });
  doubled.state->UpdatePlayCoins();
  doubled.state->UpdatePlayCoins();
  EXPECT_EQ(doubled.state->PlayCoins, 4);
  EXPECT_EQ(doubled.hud->PlayCoinsText->text(), "4");
  // A stored counter beyond "bought" or below "not bought" counts as the nearer of the two.
  for (auto [stored, coins] : {std::pair{INT_MAX, 2}, {4, 2}, {1, 1}, {INT_MIN, 1}}) {
    // Each stored value gets a run of its own: INT_MAX and 4 still give 2 coins a pickup, and
    // INT_MIN gives 1, as 1 does.
    PlayUi& run = StartRun([&](engine::SettingsStore& s) {
      s.SetInt(game::key::CurrentDoubleCoinsPickupUpgrade, stored);
    });
    run.state->UpdatePlayCoins();
    EXPECT_EQ(run.hud->PlayCoinsText->text(), std::to_string(coins)) << stored;
  }
}

// Only kills made while the flag is set count double: 10 before it and 2 * 10 after it make 30.
TEST_F(PlayUiTest, KillScoreDoublesWhileTwoXRuns) {
  PlayUi& run = StartRun();
  run.state->UpdateKillScore(10);
  run.state->TwoXIsOn = true;
  run.state->UpdateKillScore(10);
  EXPECT_EQ(run.state->KillScore, 30);
}

TEST_F(PlayUiTest, SettingsSlidersStoreTheirValues) {
  PlayUi& run = StartRun();
  EXPECT_FLOAT_EQ(run.pause->MusicSlider->normalizedValue(), 0.5f);  // -25 dB
  EXPECT_FLOAT_EQ(run.pause->PlayerControlSensitivitySlider->value(), 5.2f);
  run.pause->OnPause();
  engine::EventSystem& events = *engine::EventSystem::current();
  events.SetValue("MusicSlider", 6.0f);
  events.SetValue("PlayerControlSensitivitySlider", 7.0f);
  // The store keeps the level in decibels, not the slider's position: 6 on the slider is -35 dB,
  // and the mixer must report the same figure.
  EXPECT_EQ(store().GetFloat("Music"), -35.0f);
  EXPECT_EQ(store().GetFloat(game::key::Sensitivity), 7.0f);
  // Starts at a value the check does not accept, so a parameter the mixer fails to fill in makes
  // the test fail.
  float dB = 0.0f;
  engine().audio().GetFloat("Music", dB);
  EXPECT_EQ(dB, -35.0f);
  // The bottom stop mutes.
  events.SetValue("SFXSlider", 0.0f);
  EXPECT_EQ(store().GetFloat("Sfx"), -80.0f);
}

TEST_F(PlayUiTest, HomeStopsTheMusicAndLoadsTheMenu) {
  PlayUi& run = StartRun();
  GameManager::Instance()->PlayBgMusic();
  run.Home();
  // Checked before the step: Home itself stops the music, without waiting for the menu to load.
  EXPECT_FALSE(GameManager::instance->musicPlayer()->isPlaying());
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main);
  // The manager is still there after the change of scene, so its instance can be used from the
  // menu too.
  EXPECT_EQ(GameManager::instance->gameObject().name, "GameManager");
}

}  // namespace
