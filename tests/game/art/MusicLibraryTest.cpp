/*
 * Checks each theme's music loop by its samples: length, loudness, clipping and the jump from the
 * end back to the start. One parameterised test takes a clip function per theme. The samples are
 * read as interleaved stereo, so neighbours in one channel are two apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/art/MusicLibrary.h"

namespace game {
namespace {

using ClipFn = std::shared_ptr<const engine::AudioClip> (*)();

struct Loop {
  const char* name;
  ClipFn clip;
};

class MusicLibraryTest : public ::testing::TestWithParam<Loop> {};

TEST_P(MusicLibraryTest, LoopIsLongAudibleCleanAndSeamless) {
  const auto clip = GetParam().clip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip, GetParam().clip()) << "built once and cached";
  EXPECT_GE(clip->Length(), 20.0);
  EXPECT_LE(clip->Length(), 40.0);

  const std::vector<int16_t>& s = clip->samples;
  double energy = 0;
  double stepSum = 0;
  int clippedRun = 0;
  int longestClippedRun = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    energy += double(s[i]) * s[i];
    if (i >= 2) stepSum += std::abs(s[i] - s[i - 2]);  // same channel
    // The run counts consecutive samples of both channels together; three loud ones in a row pass,
    // four fail.
    clippedRun = std::abs(s[i]) >= 32000 ? clippedRun + 1 : 0;
    longestClippedRun = std::max(longestClippedRun, clippedRun);
  }
  // The bar is 5 percent of full scale, about 1638.
  EXPECT_GT(std::sqrt(energy / s.size()), 0.05 * 32768) << "RMS too low";
  EXPECT_LT(longestClippedRun, 4);

  // The first two samples have no predecessor, so there are two fewer steps than samples.
  const double typicalStep = stepSum / (s.size() - 2);
  const size_t n = s.size();
  for (size_t channel = 0; channel < 2; ++channel) {
    const int seam = std::abs(s[channel] - s[n - 2 + channel]);
    EXPECT_LT(seam, 4 * typicalStep) << "channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, MusicLibraryTest,
                         ::testing::Values(Loop{"Asphalt", MusicLibrary::Asphalt},
                                           Loop{"Offroad", MusicLibrary::Offroad},
                                           Loop{"Snow", MusicLibrary::Snow}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace game
