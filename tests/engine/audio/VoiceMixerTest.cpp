#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "support/SoundMeter.h"

namespace engine {
namespace {

using testing_support::LoudnessDb;
using testing_support::PeakDb;

constexpr int kRate = AudioClip::kSampleRate;

// A 441 Hz sine, `seconds` long, at `level` of full scale.
AudioClip Tone(double seconds, float level = 0.9f) {
  AudioClip clip;
  clip.name = "tone";
  const int frames = int(seconds * kRate);
  for (int i = 0; i < frames; ++i) {
    const auto s = int16_t(std::lround(level * 32767 * std::sin(2 * M_PI * 441.0 * i / kRate)));
    clip.samples.insert(clip.samples.end(), {s, s});
  }
  return clip;
}

std::vector<int16_t> Render(VoiceMixer& mixer, double seconds) {
  std::vector<int16_t> out(2 * size_t(seconds * kRate));
  mixer.Render(out.data(), int(out.size() / 2));
  return out;
}

// Levels the old integer volumes could not tell apart (-45 dB and -40 dB were both 1/128),
// or made silent (below -48 dB), are each heard as set; the slider's end stop is silence.
TEST(VoiceMixerTest, EveryGroupLevelIsHeardAsSetAndTheBottomIsSilent) {
  auto owned = std::make_unique<VoiceMixer>();
  VoiceMixer& out = *owned;
  AudioMixer mixer(std::move(owned));
  // Loud enough that the quietest level still spans many steps of 16 bits, yet under the
  // limiter at the reference.
  const AudioClip tone = Tone(1.0);
  mixer.SetFloat("Music", -30);
  mixer.Play(tone, true, "Music", 16.0f);
  const double reference = LoudnessDb(Render(out, 0.5));
  const struct {
    float dB, heard;
  } cases[] = {{-40, -10},
               {-45, -15},
               {-50, -20},
               {-60, -30},
               // the last 20 dB also fade to nothing: -70 dB is half its gain
               {-70, -40 - 6.02f}};
  for (const auto& c : cases) {
    mixer.SetFloat("Music", c.dB);
    Render(out, 0.05);
    EXPECT_NEAR(LoudnessDb(Render(out, 0.5)) - reference, c.heard, 0.2) << c.dB;
  }
  mixer.SetFloat("Music", -80);
  Render(out, 0.05);
  EXPECT_EQ(PeakDb(Render(out, 0.5)), -200) << "silent";
}

// However many loud sounds pile up, the peak stays under full scale, and a quiet mix passes
// through untouched.
TEST(VoiceMixerTest, TheLimiterKeepsPeaksUnderFullScaleAndLeavesQuietSoundsAlone) {
  const AudioClip tone = Tone(0.5);
  const struct {
    int voices;
    float gain;
  } cases[] = {{1, 0.5f}, {1, 1.0f}, {4, 1.0f}, {12, 3.0f}};
  for (const auto& c : cases) {
    VoiceMixer mixer;
    for (int i = 0; i < c.voices; ++i) mixer.Play(tone, false, c.gain, 1.0f, 0.0f);
    const std::vector<int16_t> out = Render(mixer, 0.5);
    EXPECT_LT(PeakDb(out), -0.3) << c.voices << " x " << c.gain;
    if (c.voices * c.gain * 0.9f < 0.7f) {
      EXPECT_NEAR(LoudnessDb(out), LoudnessDb(tone.samples) + 20 * std::log10(c.gain), 0.01);
    }
  }
}

// A stopped voice fades out within a few milliseconds instead of ending with a click, and
// never reads its clip again, which may already be gone.
TEST(VoiceMixerTest, AStoppedVoiceFadesOutWithoutItsClip) {
  VoiceMixer mixer;
  auto tone = std::make_unique<AudioClip>(Tone(1.0, 0.5f));
  const int voice = mixer.Play(*tone, true, 1.0f, 1.0f, 0.0f);
  Render(mixer, 0.1);
  mixer.Stop(voice);
  tone.reset();
  EXPECT_FALSE(mixer.IsVoicePlaying(voice));
  const std::vector<int16_t> fade = Render(mixer, 0.02);
  const auto peakAround = [&](double t) {
    const size_t at = 2 * size_t(t * kRate);
    return PeakDb(std::span<const int16_t>(fade).subspan(at, 2 * 50));
  };
  EXPECT_GT(peakAround(0.0), -9.0) << "it fades from where it was";
  EXPECT_LT(peakAround(0.004), peakAround(0.0) - 6.0);
  EXPECT_EQ(peakAround(0.01), -200) << "and is gone";
}

TEST(VoiceMixerTest, PitchPlaysFasterAndHigher) {
  const AudioClip tone = Tone(0.5);
  for (float pitch : {0.5f, 1.0f, 2.0f}) {
    VoiceMixer mixer;
    const int voice = mixer.Play(tone, false, 1.0f, pitch, 0.0f);
    Render(mixer, 0.49 / pitch);
    EXPECT_TRUE(mixer.IsVoicePlaying(voice)) << pitch;
    Render(mixer, 0.02 / pitch);
    EXPECT_FALSE(mixer.IsVoicePlaying(voice)) << pitch;
  }
}

// A pan turns the far side down and leaves the near side as loud as the clip, so no pan raises
// a peak; out-of-range and broken pans stay within the field.
TEST(VoiceMixerTest, APanTurnsTheFarSideDown) {
  const AudioClip tone = Tone(0.2, 0.5f);
  const struct {
    float pan;
    double leftDb, rightDb;
  } cases[] = {{0.0f, 0.0, 0.0},     {-1.0f, 0.0, -200.0},
               {1.0f, -200.0, 0.0},  {0.6f, 20 * std::log10(0.4), 0.0},
               {-3.0f, 0.0, -200.0}, {NAN, 0.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pan);
    VoiceMixer mixer;
    mixer.Play(tone, false, 1.0f, 1.0f, c.pan);
    const std::vector<int16_t> out = Render(mixer, 0.1);
    std::vector<int16_t> side[2];
    for (size_t i = 0; i < out.size(); ++i) side[i % 2].push_back(out[i]);
    const double centre = 20 * std::log10(0.5 / std::sqrt(2.0));
    const double expected[2] = {c.leftDb, c.rightDb};
    for (int k = 0; k < 2; ++k) {
      if (expected[k] < -100) {
        EXPECT_EQ(PeakDb(side[k]), -200) << "side " << k;
      } else {
        EXPECT_NEAR(LoudnessDb(side[k]), centre + expected[k], 0.1) << "side " << k;
      }
    }
  }
}

}  // namespace
}  // namespace engine
