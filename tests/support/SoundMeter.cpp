#include "support/SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

constexpr double kSilenceDb = -200;

uint32_t Little(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

double Db(double level) { return level > 0 ? 20.0 * std::log10(level) : kSilenceDb; }

}  // namespace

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
  if (Little(h + 20, 2) != 1 || Little(h + 22, 2) != 2 || Little(h + 34, 2) != 16 ||
      Little(h + 4, 4) != 36 + dataBytes || bytes.size() != 44 + size_t{dataBytes}) {
    return std::nullopt;
  }
  Recording recording;
  recording.rate = static_cast<int>(Little(h + 24, 4));
  recording.samples.resize(dataBytes / 2);
  for (size_t i = 0; i < recording.samples.size(); ++i) {
    recording.samples[i] = static_cast<int16_t>(Little(h + 44 + 2 * i, 2));
  }
  return recording;
}

double Recording::Seconds() const {
  return rate > 0 ? static_cast<double>(samples.size()) / (2.0 * rate) : 0.0;
}

std::span<const int16_t> Recording::Between(double from, double to) const {
  const auto at = [&](double t) {
    return std::min(samples.size(), 2 * static_cast<size_t>(std::max(t, 0.0) * rate));
  };
  const size_t begin = at(from), end = std::max(begin, at(to));
  return std::span<const int16_t>(samples).subspan(begin, end - begin);
}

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
  return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1.0;
}

}  // namespace testing_support
