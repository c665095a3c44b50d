/*
 * Plays any number of clips at once into one 16-bit stereo stream. Play, SetGain and Stop only
 * change a voice's state; Render then mixes the voices into a float block, drops those that have
 * ended, and limits and rounds the sum. A non-empty tail marks a voice as stopped, and the other
 * calls then treat it as gone. Until that point a voice reads the clip's own samples, so the clip
 * must stay alive and unchanged.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

constexpr float kFromShort = 1.0f / 32768.0f;
constexpr int kFadeFrames = 256;  // about 6 ms

// NaN and infinity become silence, so they cannot spread into the sum.
float Sane(float gain) { return std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f; }

}  // namespace

int VoiceMixer::Play(const AudioClip& clip, bool loop, float gain, float pitch, float pan) {
  const std::vector<int16_t>& samples = clip.Samples();
  // 0 is never a voice's id, as ids count up from 1.
  if (samples.size() < AudioClip::kChannels) return 0;
  const int id = nextVoice_++;
  Voice& voice = voices_[id];
  voice.samples = samples.data();
  voice.frames = samples.size() / AudioClip::kChannels;
  voice.step = PlaybackRate(pitch);
  voice.loop = loop;
  // A balance, not a constant-power pan: the near side stays as loud as the clip, so panning
  // never raises a peak.
  pan = SanePan(pan);
  voice.side = {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
  // Starts at its level at once: a ramp up from silence would soften every attack.
  voice.gain = voice.target = Sane(gain);
  return id;
}

void VoiceMixer::Stop(int voice) {
  auto it = voices_.find(voice);
  // A second Stop must not restart the fade.
  if (it != voices_.end() && it->second.tail.empty()) KeepTail(it->second);
}

void VoiceMixer::SetGain(int voice, float gain) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && it->second.tail.empty()) it->second.target = Sane(gain);
}

bool VoiceMixer::IsVoicePlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.tail.empty();
}

void VoiceMixer::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  block_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    it = MixInto(it->second, block_.data(), frames) ? std::next(it) : voices_.erase(it);
  }
  for (int i = 0; i < frames; ++i) {
    float left = block_[2 * i], right = block_[2 * i + 1];
    limiter_.Process(left, right);
    // The cast relies on the limiter keeping both sides within +-1.
    out[2 * i] = static_cast<int16_t>(std::lround(left * 32767.0f));
    out[2 * i + 1] = static_cast<int16_t>(std::lround(right * 32767.0f));
  }
}

// A voice cut off mid-wave clicks, so a stopped one plays on a little while it fades out.
void VoiceMixer::KeepTail(Voice& voice) {
  const size_t start = static_cast<size_t>(voice.position);
  // The source frames the fade consumes, plus two for the fractional start and the interpolation
  // neighbour: 258 at step 1.
  const size_t wanted = static_cast<size_t>(std::ceil(kFadeFrames * voice.step)) + 2;
  for (size_t i = 0; i < wanted; ++i) {
    size_t at = start + i;
    if (at >= voice.frames) {
      if (!voice.loop) break;
      at %= voice.frames;
    }
    voice.tail.insert(voice.tail.end(), voice.samples + 2 * at, voice.samples + 2 * at + 2);
  }
  // A voice already at its end still needs a non-empty tail to count as stopped.
  if (voice.tail.empty()) voice.tail.assign(2, 0);
  // Keeps the fraction, so the wave continues without a jump.
  voice.position -= static_cast<double>(start);
  voice.samples = voice.tail.data();
  voice.frames = voice.tail.size() / 2;
  voice.loop = false;
  voice.fadeStep = voice.gain / kFadeFrames;
}

bool VoiceMixer::MixInto(Voice& voice, float* block, int frames) {
  const bool stopping = !voice.tail.empty();
  const float rampStep =
      stopping ? -voice.fadeStep : (voice.target - voice.gain) / static_cast<float>(frames);
  float gain = voice.gain;
  for (int i = 0; i < frames; ++i, gain += rampStep) {
    if (voice.position >= static_cast<double>(voice.frames)) {
      if (!voice.loop) return false;
      // Subtracting instead of resetting to 0 keeps the fraction, so loops stay in time.
      voice.position -= static_cast<double>(voice.frames);
    }
    if (stopping && gain <= 0) return false;
    const size_t at = static_cast<size_t>(voice.position);
    // A loop's last frame blends into its first; otherwise the last frame is repeated.
    const size_t next = at + 1 < voice.frames ? at + 1 : (voice.loop ? 0 : at);
    const float t = static_cast<float>(voice.position - static_cast<double>(at));
    const float g = gain * kFromShort;
    for (int c = 0; c < 2; ++c) {
      const float a = voice.samples[2 * at + c], b = voice.samples[2 * next + c];
      block[2 * i + c] += (a + (b - a) * t) * g * voice.side[c];
    }
    voice.position += voice.step;
  }
  // Set exactly, so rounding in the ramp does not build up over blocks.
  voice.gain = stopping ? gain : voice.target;
  return voice.loop || voice.position < static_cast<double>(voice.frames);
}

}  // namespace engine
