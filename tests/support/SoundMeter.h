#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace testing_support {

// A recording as the ear would judge it: peak and loudness (RMS) in dB of full scale, over
// interleaved 16-bit stereo samples.
struct Recording {
  int rate = 0;
  std::vector<int16_t> samples;

  // Nothing for a file that is not the 16-bit stereo PCM the game writes.
  static std::optional<Recording> Read(const std::filesystem::path& path);

  double Seconds() const;
  // The part from `from` to `to` seconds.
  std::span<const int16_t> Between(double from, double to) const;
  // Loudness of each `window` seconds in turn, the middle one of them: a steady level that a
  // lone bang does not move.
  double TypicalDb(double window = 0.4) const;
};

double PeakDb(std::span<const int16_t> samples);
double LoudnessDb(std::span<const int16_t> samples);  // -200 for silence
// The mean of the samples, in full scale: what is left of an offset.
double Offset(std::span<const int16_t> samples);
// How alike the left and right sides are: 1 for mono, 0 for unrelated sides.
double LeftRightCorrelation(std::span<const int16_t> samples);
// Loudness as the ear weighs it (the K weighting of broadcast meters: highs count a little more,
// rumble less), in LUFS, over `window` seconds at every 100 ms in turn: 0.4 s is the momentary
// loudness, 3 s the short-term one.
std::vector<double> WeightedLoudness(std::span<const int16_t> samples, int rate, double window);

}  // namespace testing_support
