/*
 * Checks how a group's level in decibels, a voice's own volume and the hold on game time combine
 * into the gain a backend is given, and when a voice counts as playing. The mixer tests run
 * AudioMixer over a NullAudioBackend, move time with Advance and read the resulting gains back
 * from that backend. The last test uses the SDL backend directly, with no mixer in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

namespace engine {
namespace {

// Samples hold a left and a right value per frame. The frame count is cut to a whole number before
// doubling, so the two sides stay paired: at 44100 Hz, 0.5 s gives 22050 frames and 44100 values.
AudioClip Silence(double seconds) {
  AudioClip clip;
  clip.name = "silence";
  clip.samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate) * 2, 0);
  return clip;
}

class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixerTest() {
    auto backend = std::make_unique<NullAudioBackend>();
    // The plain pointer is taken before the move, because the mixer owns the backend from then on;
    // it is valid only while mixer_ lives.
    backend_ = backend.get();
    mixer_ = std::make_unique<AudioMixer>(std::move(backend));
  }

  NullAudioBackend* backend_;
  std::unique_ptr<AudioMixer> mixer_;
  AudioClip clip_ = Silence(0.5);
};

TEST(AudioMixerDbTest, DecibelsToGain) {
  // Gain is 10^(dB/20), so -6 dB gives 0.501187. At -80 dB that formula would give 0.0001, which
  // the tolerance of 1e-5 tells apart from the expected 0.
  const struct {
    float dB, gain;
  } cases[] = {{0, 1.0f}, {-6, 0.501187f}, {-80, 0.0f}, {-100, 0.0f}};
  for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DbToGain(c.dB), c.gain, 1e-5f) << c.dB;
  EXPECT_EQ(AudioMixer::DbToGain(-80), 0.0f);  // silence is exact, not merely quiet
}

TEST_F(AudioMixerTest, ParametersStartAtZeroAndUnknownNamesAreRefused) {
  // Starting from 42 shows that GetFloat really writes the 0.
  float dB = 42;
  ASSERT_TRUE(mixer_->GetFloat("Sfx", dB));
  EXPECT_EQ(dB, 0.0f);
  ASSERT_TRUE(mixer_->GetFloat("Music", dB));
  EXPECT_EQ(dB, 0.0f);

  EXPECT_FALSE(mixer_->SetFloat("Master", -10));
  EXPECT_FALSE(mixer_->GetFloat("Master", dB));
  EXPECT_FALSE(mixer_->SetFloat("Sfx", std::nanf("")));
  // An id of 0 means no voice was started; real ids are above 0.
  EXPECT_EQ(mixer_->Play(clip_, false, "Voice", 1), 0);

  ASSERT_TRUE(mixer_->SetFloat("Music", -12.5f));
  ASSERT_TRUE(mixer_->GetFloat("Music", dB));
  EXPECT_EQ(dB, -12.5f);
}

TEST_F(AudioMixerTest, GroupLevelRelevelsItsLiveVoicesOnly) {
  const int music = mixer_->Play(clip_, true, "Music", 0.5f);
  const int sfx = mixer_->Play(clip_, true, "Sfx", 0.8f);
  ASSERT_GT(music, 0);
  ASSERT_GT(sfx, 0);
  EXPECT_FLOAT_EQ(backend_->Gain(music), 0.5f);

  mixer_->SetFloat("Music", -6);
  EXPECT_NEAR(backend_->Gain(music), 0.5f * 0.501187f, 1e-5f);
  EXPECT_FLOAT_EQ(backend_->Gain(sfx), 0.8f);

  // The new volume replaces the voice's own 0.5 while the group's -6 dB still applies, so the gain
  // is 1.0 * 0.501187.
  mixer_->SetVolume(music, 1.0f);
  EXPECT_NEAR(backend_->Gain(music), 0.501187f, 1e-5f);

  mixer_->SetFloat("Music", -80);
  EXPECT_EQ(backend_->Gain(music), 0.0f);
  // A voice started after the group went silent must take on the group's level at once, not at the
  // next SetFloat.
  const int later = mixer_->Play(clip_, false, "Music", 1.0f);
  EXPECT_EQ(backend_->Gain(later), 0.0f);
}

TEST_F(AudioMixerTest, VoiceEndsAfterItsClipUnlessLooping) {
  const int once = mixer_->Play(clip_, false, "Sfx", 1);
  const int loop = mixer_->Play(clip_, true, "Music", 1);
  // The clip lasts 0.5 s: at 0.4 s it still plays, and at 0.6 s it has ended.
  backend_->Advance(0.4);
  EXPECT_TRUE(mixer_->IsPlaying(once));
  backend_->Advance(0.2);
  EXPECT_FALSE(mixer_->IsPlaying(once));
  backend_->Advance(10);
  EXPECT_TRUE(mixer_->IsPlaying(loop));
  mixer_->Stop(loop);
  EXPECT_FALSE(mixer_->IsPlaying(loop));
}

// While game time stands still only the world's loops hold silent: the music and the shots of
// the menus play on. A loop started meanwhile starts silent, and the group's level moved
// meanwhile is the level it comes back at.
TEST_F(AudioMixerTest, TheWorldsLoopsHoldSilentWhileGameTimeStandsStill) {
  const int beep = mixer_->Play(clip_, true, "Sfx", 0.8f);
  const int music = mixer_->Play(clip_, true, "Music", 0.5f);
  mixer_->FollowGameTime(true);
  const int click = mixer_->Play(clip_, false, "Sfx", 0.7f);
  const int laterBeep = mixer_->Play(clip_, true, "Sfx", 0.6f);
  mixer_->SetFloat("Sfx", -6);
  EXPECT_EQ(backend_->Gain(beep), 0.0f);
  EXPECT_EQ(backend_->Gain(laterBeep), 0.0f);
  EXPECT_NEAR(backend_->Gain(click), 0.7f * 0.501187f, 1e-5f);
  EXPECT_FLOAT_EQ(backend_->Gain(music), 0.5f);
  EXPECT_TRUE(mixer_->IsPlaying(beep)) << "held, not ended";

  mixer_->FollowGameTime(false);
  // The loop returns at 0.8 * 0.501187, about 0.401, so the level set during the hold was kept and
  // not lost.
  EXPECT_NEAR(backend_->Gain(beep), 0.8f * 0.501187f, 1e-5f);
  EXPECT_NEAR(backend_->Gain(laterBeep), 0.6f * 0.501187f, 1e-5f);
  EXPECT_FLOAT_EQ(backend_->Gain(music), 0.5f);
}

TEST_F(AudioMixerTest, EmptyClipDoesNotPlay) {
  EXPECT_EQ(mixer_->Play(AudioClip{}, true, "Sfx", 1), 0);
}

// The real output path, over SDL's dummy driver (the test environment sets it).
TEST(SdlAudioBackendTest, PlaysAndStopsVoicesOrFallsBackToSilence) {
  auto backend = SdlAudioBackend::CreateOrNull();
  ASSERT_NE(backend, nullptr);
  // Two seconds outlast the few calls below, so the first voice is still playing at the final
  // check.
  const AudioClip clip = Silence(2.0);
  const int first = backend->Play(clip, false, 1.0f, 1.0f, 0.0f);
  const int second = backend->Play(clip, true, 0.5f, 1.0f, 0.0f);
  ASSERT_GT(first, 0);
  ASSERT_NE(first, second);
  EXPECT_TRUE(backend->IsVoicePlaying(second));
  backend->Stop(second);
  EXPECT_FALSE(backend->IsVoicePlaying(second));
  EXPECT_TRUE(backend->IsVoicePlaying(first));
}

}  // namespace
}  // namespace engine
