/*
 * Drives a run in the loaded play scene and checks both its state and what its views are told. The
 * armour cases bring the run to a given armour, apply one amount, and compare the state with the
 * HUD's bar. The view test registers two recording listeners beside the run's screen, removes one
 * midway, and compares what each heard up to the end of the run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FindObjectOfType.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/state/RunState.h"
#include "game/state/RunView.h"
#include "support/GameFixture.h"

namespace {

using game::PlayUi;
using game::RunState;

// One call of UpdateHealth, with the armour around it; before and after lie between 0 and full.
struct ArmourCase {
  const char* what;
  int full;
  int before;  // the armour when the amount comes
  bool shielded;
  int amount;  // damage, or healing when negative
  int after;
};
void PrintTo(const ArmourCase& c, std::ostream* os) { *os << c.what; }

class RunStateArmour : public testing_support::GameFixture,
                       public testing::WithParamInterface<ArmourCase> {};

// The armour is the state's; the HUD's bar shows it.
TEST_P(RunStateArmour, StaysWithinItsBoundsAndProtectionBlocksHits) {
  const ArmourCase& c = GetParam();
  LoadScene(game::scene::Main);
  // Stored before the play scene loads, so that the run starts with this armour and without the
  // tutorial.
  store().SetInt(game::key::PlayerMaxArmor, c.full);
  store().SetString(game::key::IsPlayTutorial, "No");
  LoadScene(game::scene::Play);
  Step();
  auto* run = engine::FindObjectOfType<RunState>();
  auto* screen = engine::FindObjectOfType<PlayUi>();
  ASSERT_TRUE(run && screen);
  // Brings full armour down to the starting value: 3 to 1 takes a hit of 2. This must come before
  // Protect, which would block it.
  run->UpdateHealth(c.full - c.before);
  run->Protect(c.shielded);
  run->UpdateHealth(c.amount);
  EXPECT_EQ(run->GetHealth(), c.after) << c.what;
  EXPECT_EQ(screen->hud->HealthSlider->value(), float(c.after)) << c.what;
}

// In the last case 1 + INT_MAX does not fit in an int, so the healing has to be limited without
// forming that sum.
INSTANTIATE_TEST_SUITE_P(Cases, RunStateArmour,
                         testing::Values(ArmourCase{"a hit takes armour", 3, 3, false, 1, 2},
                                         ArmourCase{"armour stops at zero", 3, 1, false, 5, 0},
                                         ArmourCase{"healing stops at full", 3, 1, false, -5, 3},
                                         ArmourCase{"protection blocks a hit", 3, 3, true, 3, 3},
                                         ArmourCase{"protection lets healing in", 3, 1, true, -1,
                                                    2},
                                         ArmourCase{"the largest heal on the largest armour",
                                                    INT_MAX, 1, false, -INT_MAX, INT_MAX}));

// Writes down what it is told.
class Listener : public game::RunView {
 public:
  std::vector<std::string> heard;
  void HealthUpdated(int amount) override { heard.push_back("armour " + std::to_string(amount)); }
  void ArmourGone() override { heard.push_back("gone"); }
  void PlayCoinsUpdated() override { heard.push_back("coins"); }
  void BossFightHud(bool fighting) override { heard.push_back(fighting ? "fight" : "peace"); }
  void TutorialDue() override { heard.push_back("tutorial"); }
};

using RunStateViews = testing_support::GameFixture;

// Views beside the run's screen hear the run without taking it from the screen, which still
// ends the run.
TEST_F(RunStateViews, EveryViewHearsTheRunToItsEndAndOneThatStopsHearsNoMore) {
  StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt(game::key::PlayerMaxArmor, 3); });
  auto* run = engine::FindObjectOfType<RunState>();
  auto* screen = engine::FindObjectOfType<PlayUi>();
  ASSERT_TRUE(run && screen);
  Listener first, second;
  run->Watch(&first);
  run->Watch(&second);
  run->Watch(&first);  // once is enough
  run->UpdatePlayCoins();
  run->BossFight(true);
  run->BossFight(false);
  run->UpdateHealth(1);
  // From here on second must miss both the last hit and the end.
  run->Unwatch(&second);
  // Two points of armour are left, yet the views hear the full 5 of the hit, while the bar stops
  // at 0.
  run->UpdateHealth(5);
  StepSeconds(1.05);
  // The listeners are locals that die before the fixture does, so both are taken off the run by
  // now.
  run->Unwatch(&first);
  EXPECT_EQ(first.heard,
            (std::vector<std::string>{"coins", "fight", "peace", "armour 1", "armour 5", "gone"}));
  EXPECT_EQ(second.heard, (std::vector<std::string>{"coins", "fight", "peace", "armour 1"}));
  EXPECT_EQ(screen->hud->PlayCoinsText->text(), "1");
  EXPECT_EQ(screen->hud->HealthSlider->value(), 0.0f);
  EXPECT_TRUE(screen->GameOverPanel->activeInHierarchy()) << "the screen heard the end as well";
}

}  // namespace
