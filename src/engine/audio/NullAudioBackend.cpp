/*
 * Keeps a table of voices with the seconds each has left and makes no sound. Being in the table is
 * what counts as playing: Play adds a voice, and Stop or an Advance past its end removes it.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::Play(const AudioClip& clip, bool loop, float gain, float pitch, float) {
  // A loop never needs its length, so a deferred loop (music) is never synthesised here.
  if (clip.KnownEmpty() || (!loop && clip.Samples().empty())) return 0;
  const int voice = nextVoice_++;
  // A 3 second clip at pitch 1.5 has 2 seconds to run; a loop's 0 is never looked at.
  voices_[voice] = Voice{loop ? 0.0 : clip.Length() / PlaybackRate(pitch), loop, gain};
  return voice;
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

void NullAudioBackend::SetGain(int voice, float gain) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.gain = gain;
}

bool NullAudioBackend::IsVoicePlaying(int voice) const { return voices_.contains(voice); }

void NullAudioBackend::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    it->second.remaining -= seconds;
    if (!it->second.loop && it->second.remaining <= 0) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

float NullAudioBackend::Gain(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.gain;
}

}  // namespace engine
