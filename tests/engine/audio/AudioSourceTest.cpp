#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;

// Without a sound device, a looping clip (the music) is never made: it plays on, and its length
// is never asked for. A clip that ends is made to know when.
class AudioSourceTest : public testing_support::EngineFixture {};

TEST_F(AudioSourceTest, ALoopIsNeverMadeWithoutADeviceAndAShotIsMadeOnce) {
  int builds = 0;
  auto clip = AudioClip::Deferred([&builds] {
    ++builds;
    AudioClip made;
    made.samples.assign(AudioClip::kSampleRate * AudioClip::kChannels / 2, 0);
    return made;
  });
  auto* source = world().CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(builds, 0) << "the music was made for nothing";

  source->loop = false;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(builds, 1);
}

}  // namespace
