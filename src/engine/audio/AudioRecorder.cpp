/*
 * Turns stretches of time into whole frames, renders them through the inherited mixer and appends
 * them to a WAV file. The constructor puts down a header with no data behind it, and Advance
 * rewrites that header after each batch from the running byte count. Once the stream has failed,
 * further calls to Advance do nothing.
 */
#include "engine/audio/AudioRecorder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// 12 bytes of RIFF heading, 24 of format block and 8 of data block heading.
constexpr uint32_t kHeaderBytes = 44;
constexpr uint16_t kBytesPerFrame = 2 * AudioClip::kChannels;

// WAV is little-endian, whatever this machine is.
void Put(std::array<char, kHeaderBytes>& header, size_t at, uint32_t value, int bytes) {
  // Lowest byte first: 44100 is 0xAC44, so in four bytes it becomes 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

AudioRecorder::AudioRecorder(const std::string& path, bool silent)
    : file_(path, std::ios::binary | std::ios::trunc), silent_(silent) {
  if (!file_) throw std::runtime_error("cannot write the audio file " + path);
  WriteHeader();
  // Opening can succeed where writing fails; WriteHeader flushes, so such a failure shows here.
  if (!file_) throw std::runtime_error("cannot write the audio file " + path);
}

void AudioRecorder::Advance(double seconds) {
  // Written as a negated comparison so that NaN is turned away too.
  if (!file_ || !(seconds > 0)) return;
  pending_ += seconds * AudioClip::kSampleRate;
  // A step of 1/144 s is 306.25 frames: 306 are written now and 0.25 waits, so about every fourth
  // step writes 307.
  const int frames = static_cast<int>(pending_);
  pending_ -= frames;
  // A WAV file's sizes are 32 bits: past 4 GB (over 6 hours) the recording just stops.
  if (dataBytes_ + uint64_t{kBytesPerFrame} * frames >
      std::numeric_limits<uint32_t>::max() - kHeaderBytes) {
    return;
  }
  buffer_.resize(static_cast<size_t>(frames) * AudioClip::kChannels);
  Render(buffer_.data(), frames);
  if (silent_) std::fill(buffer_.begin(), buffer_.end(), int16_t{0});
  std::array<char, 2> bytes;
  for (int16_t sample : buffer_) {
    const auto value = static_cast<uint16_t>(sample);
    bytes = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    file_.write(bytes.data(), bytes.size());
  }
  dataBytes_ += kBytesPerFrame * frames;
  WriteHeader();
  if (!file_)
    spdlog::warn("audio: cannot write the audio file any more (disk full?); it ends here");
}

void AudioRecorder::WriteHeader() {
  std::array<char, kHeaderBytes> h{};
  const auto text = [&](size_t at, const char* four) {
    for (int i = 0; i < 4; ++i) h[at + i] = four[i];
  };
  text(0, "RIFF");
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
  Put(h, 4, kHeaderBytes - 8 + dataBytes_, 4);
  text(8, "WAVE");
  text(12, "fmt ");
  Put(h, 16, 16, 4);  // size of the format block
  Put(h, 20, 1, 2);   // integer PCM
  Put(h, 22, AudioClip::kChannels, 2);
  Put(h, 24, AudioClip::kSampleRate, 4);
  Put(h, 28, AudioClip::kSampleRate * kBytesPerFrame, 4);
  Put(h, 32, kBytesPerFrame, 2);
  Put(h, 34, 16, 2);  // bits per sample
  text(36, "data");
  Put(h, 40, dataBytes_, 4);
  const auto end = file_.tellp();
  file_.seekp(0);
  file_.write(h.data(), h.size());
  // The first call starts at position 0 and must leave the stream behind the header; later calls
  // go back to the end of the samples, where the next batch belongs.
  file_.seekp(end == std::streampos(0) ? std::streampos(kHeaderBytes) : end);
  file_.flush();
}

}  // namespace engine
