// What a run sounds like: a video turning the game down, the gun's volleys, kills, hits and
// pickups, and the missile warning's beep through pauses, deaths and strikes called off.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/art/MusicLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/enemies/MissileShooting.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunResults.h"
#include "game/player/PlayerManager.h"
#include "game/state/RunState.h"
#include "support/GameFixture.h"
#include "support/SoundMeter.h"

namespace {

using engine::AdResult;
using game::PlayUi;
namespace tag = game::tag;

// The real mix, rendered as the frames go, and a note of every sound started.
class Ears : public engine::VoiceMixer {
 public:
  struct Heard {
    std::string clip;
    float pitch;
    float pan;
  };

  int Play(const engine::AudioClip& clip, bool loop, float gain, float pitch, float pan) override {
    const int voice = VoiceMixer::Play(clip, loop, gain, pitch, pan);  // makes a deferred clip
    heard.push_back({clip.name, pitch, pan});
    return voice;
  }
  int Count(const std::string& clip) const {
    return int(
        std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.clip == clip; }));
  }

  std::vector<Heard> heard;
};

class RunSoundTest : public testing_support::GameFixture {
 protected:
  RunSoundTest() : RunSoundTest(new Ears) {}
  explicit RunSoundTest(Ears* listener)
      : GameFixture(std::unique_ptr<engine::AudioBackend>(listener)), ears(*listener) {}

  // A run with the music of the first road playing, as a press of play in the menu starts it,
  // and armour enough that traffic cannot end it.
  PlayUi& StartRun() {
    StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt("PlayerMaxArmor", 1000); });
    game::GameManager::session.CurrentRoad = 1;
    game::GameManager::instance->PlayBgMusic();
    return *engine::FindObjectOfType<PlayUi>();
  }
  // Plays on for `seconds` and returns the loudness of what was heard meanwhile, past the first
  // `unheard` seconds.
  double Listen(double seconds, double unheard = 0) {
    std::vector<int16_t> heardSamples;
    std::vector<int16_t> frame(2 * 735);
    for (int i = 0; i < int((unheard + seconds) * 60); ++i) {
      Step();
      ears.Render(frame.data(), 735);
      if (i >= int(unheard * 60))
        heardSamples.insert(heardSamples.end(), frame.begin(), frame.end());
    }
    return testing_support::LoudnessDb(heardSamples);
  }
  void Touch(engine::Behaviour& target, const char* tagName) {
    target.OnTriggerEnter2D(*Tagged(tagName)->GetComponent<engine::BoxCollider2D>());
  }

  Ears& ears;
};

TEST_F(RunSoundTest, AVideoTurnsTheGameDownTo50DbAndItsOutcomeRestoresTheSliders) {
  PlayUi& run = StartRun();
  run.state->UpdateHealth(run.state->MaxHealth());
  Listen(1.6);  // the wreck's explosion dies away; the offer of a continue shows
  ASSERT_TRUE(engine::EventSystem::current()->Click("GameOverAdBtn"));
  // Whole loops of the music, so that each measure hears the same music.
  const double loop = game::MusicLibrary::Asphalt()->Length();
  const double ducked = Listen(loop);

  ads().Resolve(AdResult::Failed);
  const double restored = Listen(loop);
  EXPECT_GT(restored, -55.0) << "the music is heard";
  // The music's slider stands at -25 dB: the video takes it 25 dB further down.
  EXPECT_NEAR(ducked, restored - 25.0, 0.3);
}

// The trigger sounds the first shot; then the volleys take the gun's variants in turn.
TEST_F(RunSoundTest, EveryVolleyIsOneShotEachALittleDifferent) {
  StartRun();
  engine::EventSystem::current()->Press("PlayerMovementSliderObj");
  Listen(1.04);  // the trigger, then a volley every 0.1 s from 0.1 s on
  engine::EventSystem::current()->Release("PlayerMovementSliderObj");
  std::vector<Ears::Heard> shots;
  std::copy_if(ears.heard.begin(), ears.heard.end(), std::back_inserter(shots),
               [](const Ears::Heard& h) { return h.clip.starts_with("sfx-shot"); });
  ASSERT_EQ(shots.size(), 11u);
  std::set<std::string> variants;
  std::set<float> pitches;
  for (size_t i = 1; i < shots.size(); ++i) {
    variants.insert(shots[i].clip);
    pitches.insert(shots[i].pitch);
    EXPECT_NE(shots[i].clip, shots[i - 1].clip) << "volley " << i;
  }
  EXPECT_GE(variants.size(), 4u);
  EXPECT_GT(pitches.size(), 5u);
  EXPECT_TRUE(
      std::all_of(pitches.begin(), pitches.end(), [](float p) { return p > 0.9f && p < 1.1f; }));
}

TEST_F(RunSoundTest, KillsHitsAndPickupsAreHeard) {
  const struct {
    const char* what;
    std::function<void()> act;
    const char* clip;
  } cases[] = {
      {"a vehicle rammed by the boost",
       [this] {
         engine::GameObject* car = game::EnemyVehiclePooling::instance->LaneLists[2][0].get();
         car->SetActive(true);
         Touch(*car->GetComponent<game::EnemyVehicle>(), tag::Boost);
       },
       "sfx-blast"},
      {"a big bullet on the car",
       [this] { Touch(*engine::FindObjectOfType<game::PlayerManager>(), tag::BigBullet); },
       "sfx-hit"},
      {"a double-bullet pickup",
       [this] { Touch(*engine::FindObjectOfType<game::PlayerManager>(), tag::DoubleBulletP); },
       "sfx-powerup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartRun();
    const int before = ears.Count(c.clip);
    c.act();
    Step();
    EXPECT_EQ(ears.Count(c.clip), before + 1);
  }
}

// A strike's warning beeps on a loop; whatever stops the run's world, or takes the strike away,
// leaves it silent. The music is off here, so what is left is the effects alone.
class WarningBeepTest : public RunSoundTest {
 protected:
  static constexpr double kSilentDb = -80.0;
  static constexpr double kFadeOut = 0.05;  // a stopped or silenced voice glides out, not clicks

  PlayUi& StartRunUnderAStrike() {
    StartRunPastTutorial([](engine::SettingsStore& s) {
      s.SetInt("PlayerMaxArmor", 1000);
      s.SetFloat("Music", -80.0f);
    });
    started = engine::Time::time;
    missiles = engine::FindObjectOfType<game::MissileShooting>();
    return *engine::FindObjectOfType<PlayUi>();
  }
  static engine::GameObject* Warning() { return engine::Find(game::tpl::MissileWarning); }
  void StepUntilTheWarning() {
    for (int i = 0; i < 1200 && !Warning(); ++i) Step();
    ASSERT_NE(Warning(), nullptr) << "no strike came";
  }

  double started = 0;
  game::MissileShooting* missiles = nullptr;
};

TEST_F(WarningBeepTest, APauseSilencesTheBeepAndResumingBringsItBack) {
  StartRunUnderAStrike();
  ASSERT_NO_FATAL_FAILURE(StepUntilTheWarning());
  EXPECT_GT(Listen(0.1), -55.0) << "the warning is heard";
  engine::EventSystem::current()->KeyDown("Escape");
  engine::EventSystem::current()->KeyUp("Escape");
  EXPECT_LT(Listen(2.0, kFadeOut), kSilentDb) << "paused";
  ASSERT_NE(Warning(), nullptr) << "the strike waits for the run";
  engine::EventSystem::current()->KeyDown("Escape");
  engine::EventSystem::current()->KeyUp("Escape");
  EXPECT_GT(Listen(0.1), -55.0) << "the strike goes on";
}

TEST_F(WarningBeepTest, ADeathUnderTheWarningLeavesTheOfferAndTheResultsSilent) {
  PlayUi& run = StartRunUnderAStrike();
  // The car dies just before the first strike, which then comes in its last second.
  StepUntilTime(started + missiles->WaitFor(0.0f) - 0.7);
  run.state->UpdateHealth(run.state->MaxHealth());
  ASSERT_NO_FATAL_FAILURE(StepUntilTheWarning());
  EXPECT_GT(Listen(0.1), -55.0) << "the warning is heard";
  for (int i = 0; i < 120 && !run.GameOverPanel->activeSelf(); ++i) Step();
  ASSERT_TRUE(run.GameOverPanel->activeSelf());
  ASSERT_NE(Warning(), nullptr) << "the strike stands when the run ends";
  EXPECT_LT(Listen(2.0, 0.6), kSilentDb) << "the offer of a continue, once the blast died away";
  run.offer->OnAdTimeOver();
  for (int i = 0; i < 2000 && !run.results->GameOverHomeBtn->activeSelf(); ++i) Step();
  ASSERT_TRUE(run.results->GameOverHomeBtn->activeSelf()) << "the results show";
  EXPECT_LT(Listen(5.0), kSilentDb) << "the results";
}

TEST_F(WarningBeepTest, AStrikeCalledOffTakesItsWarningAndBeepWithIt) {
  StartRunUnderAStrike();
  ASSERT_NO_FATAL_FAILURE(StepUntilTheWarning());
  missiles->gameObject().SetActive(false);
  EXPECT_LT(Listen(1.0, kFadeOut), kSilentDb);
  EXPECT_EQ(Warning(), nullptr);
}

}  // namespace
