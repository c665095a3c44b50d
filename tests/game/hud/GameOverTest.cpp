// The end of a run: the score, the counting results, level-ups and their rewards, a new best, and
// the continue offer with its countdown and device's controls.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/KeyForVideo.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunResults.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

namespace {

using engine::AdResult;
using engine::Time;
using game::GameManager;
using game::PlayUi;

constexpr int kPauseFrames = 6;  // 0.1 s of real time at 60 frames a second

// What Die makes a run end with. The distance may carry a fraction, but the score counts whole
// metres: 1234.9 scores as 1234.
struct Earned {
  float distance;
  int kills;
  int coins;
};

// Each test goes through StartRun, then Die, then, where it needs the results, CountResults. The
// helpers work on the screen that StartRun stored in ui, so it has to come first.
class GameOverTest : public testing_support::GameFixture {
 protected:
  GameOverTest() {
    // The constructor runs for every test, so the templates are registered just when the countdown
    // sound, which stands for the whole set, is not there yet.
    if (!engine().templates().Has(game::EffectTemplates::kCountdownSfx)) {
      game::EffectTemplates::Register(engine().templates());
    }
  }

  // A run past the tutorial, in car 1, with armour enough that traffic cannot end it early.
  PlayUi& StartRun(std::function<void(engine::SettingsStore&)> setUp = {}) {
    LoadScene(game::scene::Main);
    store().SetString(game::key::IsPlayTutorial, "No");
    store().SetInt(game::key::CurrentCar, 1);
    store().SetInt(game::key::PlayerMaxArmor, 1000);
    store().SetInt(game::key::Level, 5);  // a level bar far from full
    // The test's own settings come last, so they replace the defaults above, and before the Play
    // scene loads, so the run starts from them.
    if (setUp) setUp(store());
    LoadScene(game::scene::Play);
    Step();
    // Looked up anew for each run: a test that starts several runs in a loop has to use the screen
    // of the latest one.
    ui = engine::FindObjectOfType<PlayUi>();
    return *ui;
  }
  // Takes the whole armour and waits for the game-over screen, then fixes what the run earned.
  void Die(Earned run = {0, 0, 0}) {
    // The slider's maximum is the full armour, so one hit of that size ends the run whatever
    // armour the test chose.
    ui->state->UpdateHealth(int(ui->hud->HealthSlider->maxValue()));
    // The game-over screen comes one second after the armour is gone; the extra 0.05 s steps past
    // that moment.
    StepSeconds(1.05);
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(Shown(ui->GameOverPanel));
    // Written after the screen is up, so that metres, kills and coins gathered on the way there do
    // not count. The results read these fields later, when they add up the score.
    ui->state->DistanceCover = run.distance;
    ui->state->KillScore = run.kills;
    ui->state->PlayCoins = run.coins;
  }
  // Counts the results up from the offer's end; returns the frames until the buttons show.
  int CountResults(bool skip = false) {
    // Ends the offer by hand instead of waiting out its countdown, which would add frames to those
    // counted below.
    ui->offer->OnAdTimeOver();
    if (skip) ui->results->SkipCounting();
    int frames = 0;
    // The cap ends the loop even if the buttons never show; a caller can tell this from a result
    // of 2000.
    while (!Shown(ui->results->GameOverHomeBtn) && frames < 2000) {
      Step();
      ++frames;
    }
    return frames;
  }
  // An object counts as shown when it and its parents are active, so a label in a hidden panel is
  // not shown. An empty reference is not shown either.
  bool Shown(const PlayUi::ObjectRef& object) { return object && object->activeInHierarchy(); }
  bool Shown(const std::string& name) {
    // A name that finds nothing reads as not shown, so an EXPECT_FALSE on a name says more when a
    // matching EXPECT_TRUE stands beside it, as with the two result titles.
    engine::GameObject* object = engine::Find(name);
    return object && object->activeInHierarchy();
  }
  engine::GameObject& Car() { return *ui->Cars[0]; }
  // Protection after a continue switches the car's collider off, so this tells whether traffic can
  // hit it.
  bool CarTouchable() { return Car().GetComponent<engine::BoxCollider2D>()->enabled(); }
  bool ShieldShown() { return Shown(Car().GetComponent<game::PlayerManager>()->NoCollision); }
  float MixerDb(const char* name) {
    float dB = 0.0f;
    engine().audio().GetFloat(name, dB);
    return dB;
  }

  PlayUi* ui = nullptr;
};

// [SECTION] Results

class ResultsBySkip : public GameOverTest, public testing::WithParamInterface<bool> {};

// The parameter tells whether the counting is skipped. Both ways must end with the same texts and
// stored values; the number of frames is the one difference.
TEST_P(ResultsBySkip, ScoreIsWholeMetresPlusKillsPlusCoinsAndIsStoredOnce) {
  // Balances that are not zero show that the run is added to them, and added once: 50 + 37 = 87
  // coins, and 100 + 1391 = 1491 towards the level.
  PlayUi& run = StartRun([](engine::SettingsStore& s) {
    s.SetInt(game::key::TotalCoins, 50);
    s.SetInt(game::key::CurrentLevelScore, 100);
  });
  Die({1234.9f, 120, 37});
  const int frames = CountResults(GetParam());
  // Each phase counts in steps of 150 metres, 50 kills or 10 coins and takes one more frame than
  // the whole steps: 9 + 3 + 4 = 16. With three pauses of 6 frames that makes 34, and 19 when
  // skipped, as each pause still takes one frame.
  const int counting = (1234 / 150 + 1) + (120 / 50 + 1) + (37 / 10 + 1);
  EXPECT_EQ(frames, counting + 3 * (GetParam() ? 1 : kPauseFrames))
      << "skipping removes only the pauses";
  // 1234 + 120 + 37; the 0.9 m is dropped, not rounded up.
  EXPECT_EQ(run.state->TotalScore, 1391);
  EXPECT_EQ(run.results->ResultDistanceCoverText->text(), "1234 m");
  EXPECT_EQ(run.results->ResultKillScoreText->text(), "120");
  EXPECT_EQ(run.results->ResultCoinsText->text(), "37");
  EXPECT_EQ(run.results->ResultTotalScoreText->text(), "1391");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 87);
  EXPECT_EQ(store().GetInt(game::key::CurrentLevelScore), 1491);
  EXPECT_EQ(store().GetInt(game::key::HighScore), 1391);
  EXPECT_EQ(run.hud->LevelSlider->value(), 1491.0f);
  EXPECT_FALSE(Shown(run.results->LevelCompleted));
  EXPECT_TRUE(Shown("GameOverTitle"));
  EXPECT_FALSE(Shown("LevelUpTitle"));
  EXPECT_TRUE(Shown(run.results->GameOverRestartBtn));
  // The skip request is cleared by the end of the counting, so it does not stay set after the
  // results.
  EXPECT_FALSE(run.results->countSkipped);
  // An assertion, because back() on an empty list is undefined.
  ASSERT_FALSE(ads().videos.empty());
  EXPECT_EQ(ads().videos.back(), engine::AdService::kVideo) << "the ad after the results";
}

INSTANTIATE_TEST_SUITE_P(CountedOrSkipped, ResultsBySkip, testing::Bool());

// A run and the frames each of its counts should take, without the pauses between them.
struct PhaseCase {
  Earned run;
  int distanceFrames, killFrames, coinFrames;
};

class PhaseFrames : public GameOverTest, public testing::WithParamInterface<PhaseCase> {};

// Where the test above checks the total, this one finds the frame on which each label settles, so
// a phase that is too long cannot hide behind one that is too short.
TEST_P(PhaseFrames, EachPhaseCountsOneStepAFrameThenPauses) {
  const PhaseCase& c = GetParam();
  PlayUi& run = StartRun();
  Die(c.run);
  // Each label is kept with its last seen text. The coins label, for one, changes last, so the
  // three must be followed side by side.
  std::vector<std::pair<PlayUi::TextRef, std::string>> labels = {
      {run.results->ResultDistanceCoverText, ""},
      {run.results->ResultKillScoreText, ""},
      {run.results->ResultCoinsText, ""}};
  std::vector<int> lastChange(3, -1);
  run.offer->OnAdTimeOver();
  // The texts are compared before the step, so a frame number equals the steps taken since the
  // offer ended. For 1234.9 m, 120 kills and 37 coins the last changes fall on 9, then 9 + 6 + 3 =
  // 18, then 18 + 6 + 4 = 28.
  for (int frame = 0; !Shown(run.results->GameOverHomeBtn) && frame < 500; ++frame) {
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i].first->text() != labels[i].second) lastChange[i] = frame;
      labels[i].second = labels[i].first->text();
    }
    Step();
  }
  const int distanceDone = c.distanceFrames;
  const int killsDone = distanceDone + kPauseFrames + c.killFrames;
  EXPECT_EQ(lastChange[0], distanceDone);
  EXPECT_EQ(lastChange[1], killsDone);
  EXPECT_EQ(lastChange[2], killsDone + kPauseFrames + c.coinFrames);
  // The count may pass the true value on its way, so the text it settles on is checked as well.
  EXPECT_EQ(run.results->ResultKillScoreText->text(), std::to_string(c.run.kills));
}

// An exact multiple of the step takes the extra frame: 150 m is 150 / 150 + 1 = 2. With 49 kills
// or 9 coins, one short of a step, a single frame is enough, and a count of zero still takes one.
INSTANTIATE_TEST_SUITE_P(
    Runs, PhaseFrames,
    testing::Values(PhaseCase{{100.0f, 0, 0}, 1, 1, 1},  // "150 m" for a frame, then "100 m"
                    PhaseCase{{150.0f, 50, 10}, 2, 2, 2}, PhaseCase{{1234.9f, 120, 37}, 9, 3, 4},
                    PhaseCase{{0.0f, 49, 9}, 1, 1, 1}));

TEST_F(GameOverTest, FullLevelBarLevelsUpWithItsRewards) {
  // At level 1 the bar holds 1000, so the 200 stored here and the 900 of the run pass its end.
  PlayUi& run = StartRun([](engine::SettingsStore& s) {
    s.SetInt(game::key::Level, 1);
    s.SetInt(game::key::CurrentLevelScore, 200);
    s.SetInt(game::key::TotalCoins, 30);
    s.SetInt(game::key::TotalDiamonds, 400);
    s.SetInt(game::key::TotalKeys, 1);
    s.SetString(game::key::IsBigEnemyDestroyed, "Yes");
  });
  Die({700.5f, 150, 50});  // worth 900
  CountResults(true);
  // Stored coins, coins of the run and the level bonus.
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 30 + 50 + 10);
  EXPECT_EQ(run.results->ResultLevelCompleteBonusText->text(), "+10");
  EXPECT_EQ(store().GetInt(game::key::Level), 2);
  EXPECT_EQ(store().GetInt(game::key::CurrentLevelScore), 0)
      << "the 100 beyond the bar are dropped";
  // The diamonds are set, not added to: five times the new level is 5 * 2 = 10, and the 400 held
  // before are gone.
  EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 10);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 5);
  EXPECT_TRUE(GameManager::session.ShowUpgradePanel);
  EXPECT_EQ(store().GetString(game::key::IsEnemyActive), "No");
  EXPECT_TRUE(Shown(run.results->LevelCompleted));
  EXPECT_FALSE(Shown("GameOverTitle")) << "the card's heading fits the level-up";
  EXPECT_TRUE(Shown("LevelUpTitle"));
}

// The bar of level 1 holds 1000: a run that fills it exactly levels up, one point short does not.
TEST_F(GameOverTest, ALevelBarFilledExactlyToItsEndLevelsUp) {
  for (const auto& [before, levelsUp] : {std::pair{100, true}, std::pair{99, false}}) {
    // A structured binding cannot be captured by its name in C++17, so the capture makes a copy
    // under the same name.
    StartRun([before = before](engine::SettingsStore& s) {
      s.SetInt(game::key::Level, 1);
      s.SetInt(game::key::CurrentLevelScore, before);
    });
    Die({700.5f, 150, 50});  // worth 900
    CountResults(true);
    EXPECT_EQ(store().GetInt(game::key::Level), levelsUp ? 2 : 1) << before;
    // Without a level-up the score is carried on, here 99 + 900 = 999; with one it starts again
    // from zero.
    EXPECT_EQ(store().GetInt(game::key::CurrentLevelScore), levelsUp ? 0 : before + 900) << before;
  }
}

// The run's state knows the score that completes its level; the bar only shows it, so a bar
// drawn to another length changes nothing.
TEST_F(GameOverTest, TheLevelScoreNotTheBarsLengthDecidesALevelUp) {
  struct Case {
    int before;
    float barMax;
    bool levelsUp;
  };
  // 100 + 900 reaches the goal of 1000 though a bar of 5000 is far from full; 0 + 900 does not,
  // though a bar of 50 would be full many times over.
  for (const Case& c : {Case{100, 5000.0f, true}, Case{0, 50.0f, false}}) {
    PlayUi& run = StartRun([&](engine::SettingsStore& s) {
      s.SetInt(game::key::Level, 1);
      s.SetInt(game::key::CurrentLevelScore, c.before);
    });
    // Fixes the goal before the bar is changed, since both cases are worked out from it.
    ASSERT_EQ(run.state->LevelGoal(), 1000);
    run.hud->LevelSlider->SetMaxValue(c.barMax);
    Die({700.5f, 150, 50});  // worth 900
    CountResults(true);
    EXPECT_EQ(store().GetInt(game::key::Level), c.levelsUp ? 2 : 1) << c.before;
    EXPECT_EQ(Shown(run.results->LevelCompleted), c.levelsUp) << c.before;
  }
}

// A stored level below 1 plays as level 1; a level whose bar would pass the int range has its
// bar end at the limit, so no run fills it.
struct StoredLevelCase {
  // The level in the settings, against the one the run displays and plays.
  int stored;
  int shown;
  int road;
  // Compared as floats without a tolerance. Near the int limit a float cannot hold each whole
  // number, but the expected value is rounded in the same way.
  float barMax;
  int after;  // "Level" after a run that takes the score from 200 to 1100
  // Also tells the test whether to expect new diamonds and the level-up panel.
  int bonus;  // 0: no level-up
};

// GoogleTest finds this by argument-dependent lookup and names the case with it, instead of
// listing the bytes of the struct.
void PrintTo(const StoredLevelCase& c, std::ostream* out) { *out << "Level " << c.stored; }

class StoredLevel : public GameOverTest, public testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredLevel, BarAndRewardsComeFromALevelInItsRange) {
  const StoredLevelCase& c = GetParam();
  PlayUi& run = StartRun([&](engine::SettingsStore& s) {
    s.SetInt(game::key::Level, c.stored);
    s.SetInt(game::key::CurrentLevelScore, 200);
    s.SetInt(game::key::TotalCoins, 30);
    s.SetInt(game::key::TotalDiamonds, 400);
  });
  EXPECT_EQ(run.hud->CurrentLevelText->text(), std::to_string(c.shown));
  EXPECT_EQ(GameManager::session.CurrentRoad, c.road);
  EXPECT_EQ(run.hud->LevelSlider->maxValue(), c.barMax);
  Die({700.5f, 150, 50});  // worth 900
  CountResults(true);
  EXPECT_EQ(store().GetInt(game::key::Level), c.after);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 30 + 50 + c.bonus);
  // After a level-up the diamonds follow the corrected level: a stored -1 plays as 1, rises to 2
  // and gives 10. Otherwise the 400 stay.
  EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), c.bonus ? 5 * c.after : 400);
  EXPECT_EQ(Shown(run.results->LevelCompleted), c.bonus != 0);
}

// 858993 is the last level whose bar fits: 2500 * 858993 = 2147482500. The same product for 858994
// is 2147485000, above INT_MAX (2147483647), so that bar ends at the limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, StoredLevel,
    testing::Values(StoredLevelCase{0, 1, 3, 1000.0f, 2, 10},
                    StoredLevelCase{-1, 1, 3, 1000.0f, 2, 10},
                    StoredLevelCase{INT_MIN, 1, 3, 1000.0f, 2, 10},
                    StoredLevelCase{858993, 858993, 1, 2147482500.0f, 858993, 0},
                    StoredLevelCase{858994, 858994, 3, float(INT_MAX), 858994, 0},
                    StoredLevelCase{INT_MAX, INT_MAX, 3, float(INT_MAX), INT_MAX, 0}));

struct BestCase {
  int stored;
  bool isNew;
};

// The three cases stand one below, at and one above the 500 points of the run; an equal score
// leaves the best as it is and shows no badge.
class HighScore : public GameOverTest, public testing::WithParamInterface<BestCase> {};

TEST_P(HighScore, OnlyAScoreAboveTheBestIsANewBest) {
  // The lambda needs no capture, because GetParam is a static member.
  PlayUi& run =
      StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::HighScore, GetParam().stored); });
  Die({400.0f, 50, 50});  // worth 500
  CountResults(true);
  const int best = GetParam().isNew ? 500 : GetParam().stored;
  EXPECT_EQ(store().GetInt(game::key::HighScore), best);
  EXPECT_EQ(run.results->ResultHighScoreText->text(), std::to_string(best));
  EXPECT_EQ(Shown("NewBestBadge"), GetParam().isNew);
}

INSTANTIATE_TEST_SUITE_P(Scores, HighScore,
                         testing::Values(BestCase{499, true}, BestCase{500, false},
                                         BestCase{501, false}));

// [SECTION] Continue offer

TEST_F(GameOverTest, OfferShowsBothContinuesAndRunsOutAfterItsCountdown) {
  PlayUi& run = StartRun();
  Die({300.0f, 0, 0});
  EXPECT_TRUE(Shown(run.offer->GameOverAdpanel));
  EXPECT_TRUE(Shown(run.offer->GameOverAdBtn));
  EXPECT_TRUE(Shown(run.offer->GameOverCoinBtn));
  EXPECT_FALSE(Shown(run.results->GameOverPanelInner));
  StepSeconds(4.8);
  EXPECT_TRUE(Shown(run.offer->GameOverAdpanel))
      << "the countdown runs while the game stands still";
  StepSeconds(0.4);
  EXPECT_FALSE(Shown(run.offer->GameOverAdpanel));
  EXPECT_TRUE(Shown(run.results->GameOverPanelInner));
}

// The offer and the results name the keys or pad buttons that work them, by the device used
// last: a key or a pad button pressed on the screen changes the line at once.
TEST_F(GameOverTest, OfferAndResultsNameTheControlsOfTheDeviceUsed) {
  struct Device {
    const char* key;  // moves the focus only
    const char* offer;
    const char* results;
  };
  const Device devices[] = {
      {"Right", "Arrows and Return choose", "Arrows, Return choose  \u00b7  Esc home"},
      {"PadRight", "D-pad and A choose", "D-pad, A choose  \u00b7  B home"},
  };
  for (const Device& device : devices) {
    SCOPED_TRACE(device.key);
    // The device used last outlives a run, so it is cleared before each one; otherwise the second
    // round would begin with the line of the first.
    engine::EventSystem::ForgetDevice();
    StartRun();
    Die();
    // A missing label gives its own text, so that it cannot pass for the empty line expected while
    // the pointer is in use.
    auto line = [](const char* name) {
      engine::GameObject* label = engine::Find(name);
      return label ? label->GetComponent<engine::Text>()->text() : "(not shown)";
    };
    EXPECT_EQ(line("OfferControls"), "") << "the pointer needs no line";
    engine::EventSystem::current()->KeyDown(device.key);
    engine::EventSystem::current()->KeyUp(device.key);
    Step();
    EXPECT_EQ(line("OfferControls"), device.offer);
    // Below the cap, so the buttons did show and the results line can be read.
    ASSERT_LT(CountResults(true), 2000);
    EXPECT_EQ(line("ResultControls"), device.results);
  }
  // Leaves no device behind for the tests that run after this one.
  engine::EventSystem::ForgetDevice();
}

TEST_F(GameOverTest, CoinContinueAtThePriceResumesProtectedThenOffersOnlyTheVideo) {
  // 100 coins are the exact price, so the balance ends at zero; the next test has 99 and is
  // refused.
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 100); });
  Die({300.0f, 20, 5});
  engine::EventSystem::current()->Click("GameOverCoinBtn");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 0);
  EXPECT_TRUE(GameManager::session.RewardedForCoin);
  EXPECT_TRUE(Shown(run.offer->RewardedOrNotPanel));
  EXPECT_EQ(run.offer->RewardedOrNotResultText->text(), "resuming . . .");
  EXPECT_FALSE(Shown(run.GameOverPanel));
  // The "resuming" notice stands for two seconds with the game stopped: time is still at 0 after
  // 1.9 and runs again after 2.1.
  StepSeconds(1.9);
  EXPECT_EQ(Time::timeScale, 0.0f);
  StepSeconds(0.2);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(Shown(run.PlayPanel));
  EXPECT_TRUE(Shown(run.PlayerMovementSliderObj));
  EXPECT_FALSE(Shown(run.offer->RewardedOrNotPanel));
  EXPECT_EQ(run.hud->HealthSlider->value(), 100.0f);  // a full bar with real armour levels
  // The continued run gets 100 armour, not the 1000 that StartRun gave it.
  EXPECT_EQ(run.state->Health, 100);
  EXPECT_TRUE(Car().activeSelf());
  EXPECT_NE(engine::Find(game::EffectTemplates::kCountdownSfx), nullptr);

  const float resumedAt = run.state->DistanceCover;
  // The run has been back for about 0.1 s, so these checks fall at about 4.9 s and those after the
  // next step at about 5.2 s, on either side of the five seconds of protection. Collider, shield
  // and state must change together.
  StepSeconds(4.8);
  EXPECT_FALSE(CarTouchable());
  EXPECT_TRUE(ShieldShown());
  EXPECT_TRUE(run.state->Protected());
  EXPECT_GT(run.state->DistanceCover, resumedAt + 200.0f) << "the run goes on while protected";
  StepSeconds(0.3);
  EXPECT_TRUE(CarTouchable());
  EXPECT_FALSE(ShieldShown());
  EXPECT_FALSE(run.state->Protected());

  // Passes in the run's own values, so that Die does not reset what was earned before the
  // continue.
  Die({run.state->DistanceCover, run.state->KillScore, run.state->PlayCoins});
  EXPECT_TRUE(Shown(run.offer->GameOverAdBtn));
  // Each kind of continue is offered once in a run; the coins are spent, so the video remains.
  EXPECT_FALSE(Shown(run.offer->GameOverCoinBtn));
  EXPECT_TRUE(Shown(run.offer->GameOverTimer)) << "a fresh countdown";
}

TEST_F(GameOverTest, CoinContinueOneCoinShortIsRefusedThenTheResultsCount) {
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::TotalCoins, 99); });
  Die({300.0f, 0, 0});
  run.offer->OnCoinsClick();
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 99);
  EXPECT_EQ(GameManager::session.NotRewardedFor, game::ContinueRefusal::kCoins);
  EXPECT_EQ(run.offer->RewardedOrNotResultText->text(), "not enough coins");
  StepSeconds(1.9);
  EXPECT_TRUE(Shown(run.offer->RewardedOrNotPanel));
  // The refusal notice lasts two seconds as well, but leads to the results instead of back to the
  // run.
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(run.offer->RewardedOrNotPanel));
  EXPECT_TRUE(Shown(run.results->GameOverPanelInner));
  // 300 m and nothing else count for 3 + 1 + 1 frames and three pauses of 6, which is 23 frames or
  // about 0.4 s, so a second is ample.
  StepSeconds(1.0);
  EXPECT_TRUE(Shown(run.results->GameOverHomeBtn));
}

struct VideoCase {
  AdResult result;
  bool resumes;
};

// A video that was skipped is refused just like one that failed; only a finished one resumes the
// run.
class ContinueVideo : public GameOverTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(ContinueVideo, OutcomeResumesOrLeadsToTheResults) {
  PlayUi& run = StartRun();
  Die({300.0f, 0, 0});
  engine::EventSystem::current()->Click("GameOverAdBtn");
  EXPECT_FALSE(Shown(run.offer->GameOverTimer)) << "the offer cannot run out during the video";
  EXPECT_EQ(MixerDb(game::mixer::Sfx), -50.0f);
  EXPECT_EQ(MixerDb(game::mixer::Music), -50.0f);
  // Longer than the five seconds of the countdown, so an offer that still counted would have
  // closed by now.
  StepSeconds(6.0);
  EXPECT_TRUE(Shown(run.offer->GameOverAdpanel));

  // The outcome arrives here, and the two volumes must return to the stored settings, whether or
  // not the run resumes.
  ads().Resolve(GetParam().result);
  EXPECT_EQ(MixerDb(game::mixer::Sfx), store().GetFloat("Sfx"));
  EXPECT_EQ(MixerDb(game::mixer::Music), store().GetFloat("Music"));
  EXPECT_EQ(run.offer->RewardedOrNotResultText->text(),
            GetParam().resumes ? "resuming . . ." : "video not available");
  EXPECT_EQ(GameManager::session.RewardedForAd, GetParam().resumes);
  EXPECT_EQ(GameManager::session.NotRewardedFor,
            GetParam().resumes ? game::ContinueRefusal::kNone : game::ContinueRefusal::kAd);
  StepSeconds(2.1);
  EXPECT_EQ(Shown(run.PlayPanel), GetParam().resumes);
  EXPECT_EQ(Shown(run.results->GameOverPanelInner), !GetParam().resumes);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ContinueVideo,
                         testing::Values(VideoCase{AdResult::Finished, true},
                                         VideoCase{AdResult::Skipped, false},
                                         VideoCase{AdResult::Failed, false}));

TEST_F(GameOverTest, AfterBothContinuesTheResultsFollowAtOnce) {
  // Set before the run starts: the session keeps them through the loading of the scenes, and the
  // offer reads them when the game ends.
  GameManager::session.RewardedForAd = true;
  GameManager::session.RewardedForCoin = true;
  PlayUi& run = StartRun();
  Die();
  EXPECT_FALSE(Shown(run.offer->GameOverAdpanel));
  EXPECT_TRUE(Shown(run.results->GameOverPanelInner));
}

TEST_F(GameOverTest, VideoOutcomeAfterTheRunEndedIsIgnored) {
  PlayUi& run = StartRun();
  Die();
  run.offer->OnTimerAdClick();
  // Leaves while the video is still open; after the step the Main scene is active, and the outcome
  // comes for a screen that has gone. It must not mark a video continue in the session.
  run.Home();
  Step();
  ads().Resolve(AdResult::Finished);
  Step();
  EXPECT_FALSE(GameManager::session.RewardedForAd);
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main);
}

// Return and a click on AGAIN in the same frame start one run for one key.
TEST_F(GameOverTest, TwoAgainPressesInOneFrameSpendOneKey) {
  // Three keys, so that a second one could be spent if both presses counted.
  StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::TotalKeys, 3); });
  Die();
  CountResults(true);
  auto& events = *engine::EventSystem::current();
  ASSERT_TRUE(events.Click("Restart"));
  // No step lies between the click and the key, so both reach the button before the new scene
  // loads.
  events.KeyDown("Return");
  events.KeyUp("Return");
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 2);
}

// [SECTION] Key for a video

TEST_F(GameOverTest, KeyVideoGrantsAKeyOrSaysItIsNotAvailable) {
  // Without a key a restart opens the video panel instead of a new run.
  PlayUi& run = StartRun([](engine::SettingsStore& s) { s.SetInt(game::key::TotalKeys, 0); });
  run.Restart();
  ASSERT_TRUE(Shown(run.keyForVideo->watchVideoPanel));

  engine::EventSystem::current()->Click("watchVideoForKeyinPlayUi");
  ads().Resolve(AdResult::Failed);
  EXPECT_TRUE(Shown(run.keyForVideo->watchVideoNotAvailable));
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 0);
  // The "not available" notice closes by itself after two seconds, and the video can then be asked
  // for again.
  StepSeconds(2.1);
  EXPECT_FALSE(Shown(run.keyForVideo->watchVideoNotAvailable));

  run.keyForVideo->WatchVideoForKey();
  ads().Resolve(AdResult::Finished);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 1);
  EXPECT_TRUE(Shown(run.keyForVideo->keyrewardedPanel));
  engine::EventSystem::current()->Click("keyrewardedpanelClosed");
  EXPECT_FALSE(Shown(run.keyForVideo->keyrewardedPanel));
}

// [SECTION] Saturation

TEST(SaturatingAddTest, StopsAtTheIntLimits) {
  struct Case {
    int a, b, sum;
  };
  // Covers sums inside the range, one that lands exactly on the limit, and both ends. INT_MAX + -1
  // must come out as a plain sum: being at the limit is no reason to stay there.
  for (Case c : {Case{2, 3, 5}, Case{INT_MAX - 1, 1, INT_MAX}, Case{INT_MAX, 37, INT_MAX},
                 Case{INT_MAX, INT_MAX, INT_MAX}, Case{INT_MIN, -1, INT_MIN},
                 Case{INT_MAX, -1, INT_MAX - 1}}) {
    EXPECT_EQ(game::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
}

TEST_F(GameOverTest, BalancesNearTheLimitStayAtTheLimit) {
  StartRun([](engine::SettingsStore& s) {
    // Both additions would overflow an int: 37 coins with room for 5, and 100 + 37 = 137 points
    // with room for 100. The level bonus is then added to coins already at the limit.
    s.SetInt(game::key::TotalCoins, INT_MAX - 5);
    s.SetInt(game::key::Level, 1);
    s.SetInt(game::key::CurrentLevelScore, INT_MAX - 100);
  });
  Die({100.0f, 0, 37});
  CountResults(true);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), INT_MAX) << "coins and the level bonus saturate";
  EXPECT_EQ(store().GetInt(game::key::Level), 2) << "a saturated score still fills the bar";

  store().SetInt(game::key::TotalKeys, INT_MAX);
  ui->keyForVideo->WatchVideoForKey();
  // Two videos are open and are answered in the order they were asked for, so the key's video gets
  // the second outcome.
  ads().Resolve(AdResult::Skipped);  // the ad after the results
  ads().Resolve(AdResult::Finished);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), INT_MAX);
}

}  // namespace
