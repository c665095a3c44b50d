#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/audio/AudioRecorder.h"
#include "support/BinaryRunner.h"
#include "support/SoundMeter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::Recording;

AudioClip Loud(double seconds) {
  AudioClip clip;
  clip.name = "loud";
  clip.samples.assign(size_t(seconds * AudioClip::kSampleRate) * 2, 16000);
  return clip;
}

// Frames of 1/60 s add up to whole seconds at the mixer's rate, and the file reads as a
// complete recording after every frame, so a run that is killed keeps what it recorded.
TEST(AudioRecorderTest, RecordsInTheTimeItIsGivenAndIsCompleteAfterEveryFrame) {
  const fs::path dir = testing_support::BinaryRunner::FreshDir("recorder");
  const fs::path path = dir / "mix.wav";
  const AudioClip clip = Loud(0.5);
  {
    AudioRecorder recorder(path.string());
    recorder.Play(clip, false, 1.0f, 1.0f, 0.0f);
    for (int frame = 0; frame < 30; ++frame) recorder.Advance(1.0 / 60);
    const std::optional<Recording> half = Recording::Read(path);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->samples.size(), 2u * 22050);
    EXPECT_EQ(half->rate, AudioClip::kSampleRate);
    for (int frame = 0; frame < 30; ++frame) recorder.Advance(1.0 / 60);
  }
  const std::optional<Recording> whole = Recording::Read(path);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->samples.size(), 2u * 44100);
  EXPECT_GT(testing_support::LoudnessDb(whole->Between(0.0, 0.45)), -8.0) << "the clip plays";
  EXPECT_EQ(testing_support::PeakDb(whole->Between(0.55, 1.0)), -200) << "then silence";
  fs::remove_all(dir);
}

TEST(AudioRecorderTest, AFileThatCannotBeWrittenIsAnError) {
  EXPECT_THROW(AudioRecorder("/nonexistent-folder/mix.wav"), std::runtime_error);
}

}  // namespace
}  // namespace engine
