/*
 * Starts voices on the shared mixer and works out from unscaled time when they end. Play first
 * calls Stop, which silences the shots as well as the main clip, while PlayOneShot adds to a list
 * that it prunes on its next call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  playing_ = clip;
  const float pan = panPerUnit != 0.0f ? SanePan(panPerUnit * transform().position().x) : 0.0f;
  voice_ = Service<AudioMixer>::Get().Play(*playing_, loop, group, volume, pitch, pan);
  startedAt_ = Time::unscaledTime;
  // A loop never ends by itself, so its length is not needed: music is not synthesised for it.
  playingFor_ = loop ? 0.0 : playing_->Length() / PlaybackRate(pitch);
}

void AudioSource::Stop() {
  AudioMixer& mixer = Service<AudioMixer>::Get();
  if (voice_) mixer.Stop(voice_);
  voice_ = 0;
  // Released only after the mixer has stopped the voice, since a backend may still be reading the
  // samples in place.
  playing_.reset();
  for (const Shot& s : shots_) mixer.Stop(s.voice);
  shots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale,
                              float shotPitch, float shotPan) {
  AudioMixer& mixer = Service<AudioMixer>::Get();
  std::erase_if(shots_, [&](const Shot& s) {
    if (Time::unscaledTime < s.endsAt) return false;
    // Stopped before the entry goes, because the entry's pointer may be the last one keeping the
    // clip alive.
    mixer.Stop(s.voice);
    return true;
  });
  if (!shot) return;
  int voice = mixer.Play(*shot, false, group, volume * volumeScale, shotPitch, shotPan);
  if (voice) {
    shots_.push_back({shot, voice, Time::unscaledTime + shot->Length() / PlaybackRate(shotPitch)});
  }
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop) return true;
  // Judged by the clock and not by the voice, so a clip the mixer refused also counts as playing
  // for its length.
  return Time::unscaledTime - startedAt_ < playingFor_;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
