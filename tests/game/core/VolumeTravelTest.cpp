#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/Slider.h"
#include "game/core/SoundLevels.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuSettings.h"
#include "support/GameFixture.h"

namespace {

class VolumeTravelTest : public testing_support::GameFixture {
 protected:
  // The settings panel as a player opens it by keys, the ring on the music slider.
  game::MainUi& OpenSettingsOnMusic() {
    OpenSettingsByKeys();
    TabTo("MusicSlider");
    return *engine::FindObjectOfType<game::MainUi>();
  }
  float Stored() { return store().GetFloat("Music"); }
  float Mixer() {
    float dB = 1.0f;
    EXPECT_TRUE(engine().audio().GetFloat("Music", dB));
    return dB;
  }
  // Taps the key until the knob stops, checking that each tap was heard.
  void WalkTo(const char* key, float endDb) {
    for (int taps = 0; taps < 40 && Stored() != endDb; ++taps) {
      const float before = Stored();
      Tap(key);
      const float after = Stored();
      EXPECT_GE(std::abs(after - before), 1.0f) << key << " from " << before;
      EXPECT_EQ(Mixer(), after);
      // Above mute the music this slider sets is heard at no lower than -60 dB of full scale.
      const float music = game::level::kMusic * engine::AudioMixer::DbToGain(after);
      if (after != -80.0f) {
        EXPECT_GE(20.0f * std::log10(music), -60.0f) << after;
      }
    }
    EXPECT_EQ(Stored(), endDb) << key;
  }
};

// From the default every tap changes what is heard, the top is 0 dB and the bottom stop mutes.
TEST_F(VolumeTravelTest, EveryKeyStepIsHeardAndTheBottomStopMutes) {
  game::MainUi& menu = OpenSettingsOnMusic();
  EXPECT_EQ(Stored(), -25.0f);
  EXPECT_FLOAT_EQ(menu.settings->MusicSlider->normalizedValue(), 0.5f);
  Tap("Right");
  Tap("Left");
  EXPECT_EQ(Stored(), -25.0f);
  WalkTo("Right", 0.0f);
  WalkTo("Left", -80.0f);
  EXPECT_EQ(engine::AudioMixer::DbToGain(Mixer()), 0.0f);
  WalkTo("Right", 0.0f);
}

// Any stored volume still shows and sounds as stored; one below the travel's first mark shows
// there, and only moving the knob writes anew.
TEST_F(VolumeTravelTest, StoredVolumesShowWithoutBeingRewritten) {
  const struct {
    float dB, knob;
  } cases[] = {{-80.0f, 0.0f}, {-79.0f, 0.05f}, {-60.0f, 0.05f}, {-47.5f, 0.05f},
               {-25.0f, 0.5f}, {-12.0f, 0.76f}, {0.0f, 1.0f}};
  for (const auto& c : cases) {
    store().SetFloat("Music", c.dB);
    game::MainUi& menu = OpenSettingsOnMusic();
    EXPECT_FLOAT_EQ(menu.settings->MusicSlider->normalizedValue(), c.knob) << c.dB;
    EXPECT_EQ(Stored(), c.dB);
    EXPECT_EQ(Mixer(), c.dB);
  }
  store().SetFloat("Music", -60.0f);
  OpenSettingsOnMusic();
  Tap("Left");
  EXPECT_EQ(Stored(), -80.0f);
}

}  // namespace
