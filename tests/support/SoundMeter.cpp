// Measures recordings for the sound tests: peak and RMS level, and K-weighted loudness over a
// window, as a listener's ear would rank them.

#include "support/SoundMeter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

// A finite floor, as the logarithm of zero would be minus infinity.
constexpr double kSilenceDb = -200;

// Builds the value from the last byte down, as WAV fields are little-endian: bytes 44 AC give
// 0xAC44, which is 44100.
uint32_t Little(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

double Db(double level) { return level > 0 ? 20.0 * std::log10(level) : kSilenceDb; }

// One section of the weighting filter, direct form I.
struct Biquad {
  // Coefficients are already divided by a0, which is why there is no a0 here.
  double b0, b1, b2, a1, a2;
  // The last two inputs and outputs carry over between calls, so a filter serves one channel, fed
  // in order.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The shelf of about +4 dB over 1.7 kHz and the high pass at 38 Hz, worked out for `rate`.
std::array<Biquad, 2> KWeighting(int rate) {
  const double pi = std::acos(-1.0);
  // k is the corner frequency warped for the bilinear transform, so the corner stays in place at
  // any sample rate well above it.
  double k = std::tan(pi * 1681.974450955532 / rate), q = 0.7071752369554193;
  const double vh = std::pow(10.0, 3.99984385397 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                     (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / q + k * k) / a0};
  k = std::tan(pi * 38.13547087613982 / rate);
  q = 0.5003270373253953;
  a0 = 1 + k / q + k * k;
  const Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return {shelf, high};
}

}  // namespace

// Accepts one layout only: a 44-byte header, then 16-bit stereo PCM with nothing after it. An
// unreadable file gives no bytes and so ends as nullopt too.
std::optional<Recording> Recording::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0 ||
      std::memcmp(bytes.data() + 36, "data", 4) != 0) {
    return std::nullopt;
  }
  const unsigned char* h = bytes.data();
  const uint32_t dataBytes = Little(h + 40, 4);
  // The RIFF size leaves out its first 8 bytes, hence 36 plus the data: 192000 data bytes mean a
  // field of 192036 and a file of 192044.
  if (Little(h + 20, 2) != 1 || Little(h + 22, 2) != 2 || Little(h + 34, 2) != 16 ||
      Little(h + 4, 4) != 36 + dataBytes || bytes.size() != 44 + size_t{dataBytes}) {
    return std::nullopt;
  }
  Recording recording;
  recording.rate = static_cast<int>(Little(h + 24, 4));
  recording.samples.resize(dataBytes / 2);
  for (size_t i = 0; i < recording.samples.size(); ++i) {
    // The cast brings the sign back: 0xFFFF becomes -1.
    recording.samples[i] = static_cast<int16_t>(Little(h + 44 + 2 * i, 2));
  }
  return recording;
}

double Recording::Seconds() const {
  return rate > 0 ? static_cast<double>(samples.size()) / (2.0 * rate) : 0.0;
}

std::span<const int16_t> Recording::Between(double from, double to) const {
  const auto at = [&](double t) {
    // Rounds down to a whole frame before doubling, so a cut always falls on a left sample: 0.5 s
    // at 44100 Hz is index 44100. Times outside the recording are clamped to its ends.
    return std::min(samples.size(), 2 * static_cast<size_t>(std::max(t, 0.0) * rate));
  };
  const size_t begin = at(from), end = std::max(begin, at(to));
  return std::span<const int16_t>(samples).subspan(begin, end - begin);
}

// Takes the median of back-to-back windows, leaving out an incomplete last one. The window must be
// above zero or the loop would not advance. An even count gives the upper middle: -10 out of -30,
// -20, -10 and -5.
double Recording::TypicalDb(double window) const {
  std::vector<double> levels;
  for (double t = 0; t + window <= Seconds(); t += window) {
    levels.push_back(LoudnessDb(Between(t, t + window)));
  }
  if (levels.empty()) return kSilenceDb;
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  return levels[levels.size() / 2];
}

double PeakDb(std::span<const int16_t> samples) {
  int peak = 0;
  // Widened to int first, since 32768, the size of the lowest sample, does not fit in 16 bits.
  for (int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return Db(peak / 32768.0);
}

double LoudnessDb(std::span<const int16_t> samples) {
  if (samples.empty()) return kSilenceDb;
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return Db(std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0);
}

double Offset(std::span<const int16_t> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (int16_t s : samples) sum += s;
  return sum / static_cast<double>(samples.size()) / 32768.0;
}

double LeftRightCorrelation(std::span<const int16_t> samples) {
  double ll = 0, rr = 0, lr = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    const double l = samples[i], r = samples[i + 1];
    ll += l * l;
    rr += r * r;
    lr += l * r;
  }
  // 1 means both sides move alike and -1 that they are opposed; a silent side leaves nothing to
  // divide by and counts as 1.
  return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1.0;
}

std::vector<double> WeightedLoudness(std::span<const int16_t> samples, int rate, double window) {
  const size_t block = static_cast<size_t>(std::max(rate / 10, 1));
  // Each side has its own pair of filters, as their state must not mix.
  std::array<std::array<Biquad, 2>, 2> filters{KWeighting(rate), KWeighting(rate)};
  std::vector<double> blocks;  // the mean square of each 100 ms, both sides summed
  double sum = 0;
  size_t frames = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    for (size_t side = 0; side < 2; ++side) {
      auto& [shelf, high] = filters[side];
      const double y = high(shelf(samples[i + side] / 32768.0));
      sum += y * y;
    }
    if (++frames == block) {
      blocks.push_back(sum / static_cast<double>(block));
      sum = 0;
      frames = 0;
    }
  }
  // The window is rounded to whole 100 ms blocks, at least one. It then slides one block at a
  // time, so 35 blocks and a 3 s window give 6 values.
  const size_t span = static_cast<size_t>(std::max(std::lround(window * 10), 1L));
  std::vector<double> loudness;
  for (size_t at = 0; at + span <= blocks.size(); ++at) {
    double mean = 0;
    for (size_t j = at; j < at + span; ++j) mean += blocks[j];
    mean /= static_cast<double>(span);
    // The mean is already a power, so the factor is 10 where Db uses 20 for amplitudes.
    loudness.push_back(mean > 0 ? -0.691 + 10 * std::log10(mean) : kSilenceDb);
  }
  return loudness;
}

}  // namespace testing_support
