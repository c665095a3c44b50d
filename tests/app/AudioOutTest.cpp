// The game's mix as recorded with --audio-out from the binary: music under the guns without
// clipping, a muted run silent, the sliders' buses, nothing of a run heard over its results, and a
// clear failure for an unwritable file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/BinaryRunner.h"
#include "support/SoundMeter.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;
using testing_support::Recording;

constexpr double kSeconds = 15;
// The highest peak allowed, in decibels: -0.3 dB is about 0.966 of full scale, so a sample at the
// limit fails.
constexpr double kFullScaleMarginDb = -0.3;
// As a gain, -80 dB is 0.0001, low enough to leave the other bus alone in the recording.
constexpr float kOff = -80.0f;

class AudioOutTest : public testing::Test {
 protected:
  AudioOutTest()
      : dir(BinaryRunner::FreshDir(testing::UnitTest::GetInstance()->current_test_info()->name())) {
  }
  ~AudioOutTest() override { fs::remove_all(dir); }

  // The same seeded autoplay run each time (the sliders change nothing the game does), with the
  // "Sfx" and "Music" sliders where given, recorded.
  Recording Record(std::optional<float> sfx, std::optional<float> music,
                   const std::string& extra = "", int seed = 7, double seconds = kSeconds) {
    const fs::path save = dir / ("save" + std::to_string(runs));
    const fs::path wav = dir / ("run" + std::to_string(runs++) + ".wav");
    const std::string data = "--data-dir '" + save.string() + "' ";
    for (const auto& [key, value] : {std::pair{"Sfx", sfx}, std::pair{"Music", music}}) {
      if (!value) continue;
      const auto set =
          BinaryRunner::Run(data + "settings set " + key + " float " + std::to_string(*value));
      EXPECT_EQ(set.status, 0) << set.err;
    }
    const auto run = BinaryRunner::Run(
        data + "--headless --autoplay --seed " + std::to_string(seed) + " --seconds " +
        std::to_string(seconds) + " --audio-out '" + wav.string() + "' " + extra);
    EXPECT_EQ(run.status, 0) << run.err;
    std::optional<Recording> recording = Recording::Read(wav);
    EXPECT_TRUE(recording) << "not a 16-bit stereo WAV file";
    return recording.value_or(Recording{});
  }

  fs::path dir;
  int runs = 0;
};

// A recording is the game's own time at the mixer's rate, however fast the run went, and every
// sound the run made is in it.
TEST_F(AudioOutTest, MusicIsHeardUnderTheGunsAtTheDefaultsAndNothingClips) {
  const Recording music = Record(kOff, std::nullopt);
  const Recording guns = Record(std::nullopt, kOff);
  EXPECT_EQ(music.rate, 44100);
  EXPECT_NEAR(music.Seconds(), kSeconds, 1.0 / 60);
  EXPECT_GT(music.TypicalDb(), -55.0) << "the music plays";
  EXPECT_GT(guns.TypicalDb(), -55.0) << "the guns fire";
  // The effects as a whole within a few dB of the music, not twelve; the steady gun stream,
  // what is heard most of the time, under it.
  EXPECT_NEAR(music.TypicalDb(), testing_support::LoudnessDb(guns.samples), 6.0);
  EXPECT_LT(guns.TypicalDb(), music.TypicalDb()) << "the gun is not the loudest steady sound";

  for (const auto& [sfx, level] :
       {std::pair{std::optional<float>{}, std::optional<float>{}},
        std::pair{std::optional<float>{0.0f}, std::optional<float>{0.0f}}}) {
    const Recording mix = Record(sfx, level);
    SCOPED_TRACE("Sfx " + std::to_string(sfx.value_or(0)) + " dB, Music " +
                 std::to_string(level.value_or(-25)) + " dB");
    EXPECT_LT(testing_support::PeakDb(mix.samples), kFullScaleMarginDb);
    EXPECT_LT(std::abs(testing_support::Offset(mix.samples)), 0.001) << "no offset";
    EXPECT_LT(testing_support::LeftRightCorrelation(mix.samples), 0.9)
        << "sounds are placed left and right";
  }
}

// Heard for an hour, a run startles nobody: its loudest 400 ms stand well over the fight's
// typical moment, but not by twice as much as a big moment needs. These runs' first 50 s each
// hold a crash of the car and the countdown after a continue.
TEST_F(AudioOutTest, TheLoudestMomentStaysNearTheFight) {
  for (const int seed : {3, 17, 88}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Recording effects = Record(std::nullopt, kOff, "", seed, 50);
    std::vector<double> moments =
        testing_support::WeightedLoudness(effects.samples, effects.rate, 0.4);
    std::erase_if(moments, [](double lufs) { return lufs < -70; });  // before the run starts
    ASSERT_FALSE(moments.empty());
    const double loudest = *std::max_element(moments.begin(), moments.end());
    std::nth_element(moments.begin(), moments.begin() + moments.size() / 2, moments.end());
    EXPECT_LE(loudest - moments[moments.size() / 2], 14.0);
  }
}

TEST_F(AudioOutTest, AMutedRunRecordsSilence) {
  const Recording muted = Record(std::nullopt, std::nullopt, "--mute");
  EXPECT_NEAR(muted.Seconds(), kSeconds, 1.0 / 60);
  EXPECT_EQ(testing_support::PeakDb(muted.samples), -200);
}

// Each slider scales its own bus: ten dB down on the slider is ten dB down in the recording.
TEST_F(AudioOutTest, SlidersScaleTheirBuses) {
  const struct {
    const char* slider;
    float high, low;
  } cases[] = {{"Music", -25.0f, -35.0f},
               {"Sfx", -10.0f, -20.0f},
               // The top of the travel has the headroom to be heard as set.
               {"Music", 0.0f, -12.5f},
               {"Music", -2.5f, -5.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.slider) + " " + std::to_string(c.high));
    const bool music = std::string(c.slider) == "Music";
    const auto record = [&](float value) {
      return music ? Record(kOff, value) : Record(value, kOff);
    };
    const double high = testing_support::LoudnessDb(record(c.high).samples);
    const double low = testing_support::LoudnessDb(record(c.low).samples);
    EXPECT_NEAR(high - low, c.high - c.low, 0.5);
  }
}

// Seed 37's driver dies under a missile strike's warning, whose beep loops. What it did up to its
// results, replayed and played on, leaves the results up: nothing of the run goes on sounding
// over them. With the music off, what is heard is the effects alone.
// The frame of the last line of a trace that shows the results' home button with no new scene
// after it; -1 when there is none.
int ResultsFrame(const fs::path& trace, bool first) {
  std::ifstream lines(trace);
  int frame = -1;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(R"("object":"Home","value":true)") != std::string::npos) {
      frame = std::stoi(line.substr(line.find(':') + 1));
      if (first) return frame;
    }
    if (line.find(R"("event":"scene")") != std::string::npos) frame = -1;
  }
  return frame;
}

// A recording of the input up to a frame, so that nobody presses anything on the results.
void KeepInputBefore(const fs::path& from, const fs::path& to, int frame) {
  std::ifstream in(from);
  std::ofstream out(to);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || std::stoi(line) < frame) out << line << '\n';
  }
}

TEST_F(AudioOutTest, NothingOfTheRunSoundsOnOverItsResults) {
  const fs::path played = dir / "played.txt", input = dir / "input.txt";
  const fs::path trace = dir / "trace.jsonl", wav = dir / "run.wav";
  std::string data[2];
  for (int i = 0; i < 2; ++i) {
    data[i] = "--data-dir '" + (dir / ("save" + std::to_string(i))).string() + "' ";
    ASSERT_EQ(BinaryRunner::Run(data[i] + "settings set Music float -80").status, 0);
  }
  // Autoplay finds the first game over; its input up to the results is played again and the
  // results are left up for a while.
  const std::string run = "--headless --seed 37 ";
  const auto autoplay = BinaryRunner::Run(data[0] + run + "--autoplay --seconds 120 --record '" +
                                          played.string() + "' --trace '" + trace.string() + "'");
  ASSERT_EQ(autoplay.status, 0) << autoplay.err;
  const int firstResults = ResultsFrame(trace, true);
  ASSERT_GE(firstResults, 0) << "autoplay reaches the results";
  KeepInputBefore(played, input, firstResults);
  const auto replayed = BinaryRunner::Run(
      data[1] + run + "--seconds " + std::to_string(firstResults / 60 + 8) + " --replay '" +
      input.string() + "' --trace '" + trace.string() + "' --audio-out '" + wav.string() + "'");
  ASSERT_EQ(replayed.status, 0) << replayed.err;

  const int resultsFrame = ResultsFrame(trace, false);
  ASSERT_GE(resultsFrame, 0) << "the run ended in its results, and they stay up";
  const double resultsAt = resultsFrame / 60.0;
  const Recording recording = Recording::Read(wav).value_or(Recording{});
  ASSERT_GT(recording.Seconds() - resultsAt, 5.0);
  EXPECT_GT(testing_support::LoudnessDb(recording.Between(5, resultsAt - 5)), -45.0)
      << "the run is heard";
  EXPECT_LT(testing_support::LoudnessDb(recording.Between(resultsAt + 0.1, recording.Seconds())),
            -80.0);
}

// The first path lies in a folder the test never makes; the second has no such folder in it but
// comes without --headless.
TEST_F(AudioOutTest, AnUnwritableFileIsOneLineAndStatusTwo) {
  for (const std::string& args :
       {"--headless --audio-out '" + (dir / "no" / "a.wav").string() + "'",
        "--audio-out '" + (dir / "a.wav").string() + "'"}) {
    const auto run = BinaryRunner::Run("--data-dir '" + dir.string() + "' --frames 2 " + args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
