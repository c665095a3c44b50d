/*
 * Keeps the group, volume and loop flag of the voices the backend accepted, so that a voice's gain
 * can be worked out again whenever one of its factors changes. Play, SetFloat, SetVolume and
 * FollowGameTime take that number from GainOf and hand it to the backend. Voices that end by
 * themselves keep their record until the next Play sweeps it out.
 */
#include "engine/audio/AudioMixer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

constexpr float kSilenceDb = -80.0f;
constexpr float kFadeDb = 20.0f;

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      groups_{{"Sfx", 0.0f, true}, {"Music", 0.0f, false}} {}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
  Group* group = FindGroup(name);
  if (!group || !std::isfinite(dB)) return false;
  group->dB = dB;
  // The constructor fills groups_ and nothing resizes it, so the distance from its start is a
  // lasting index, which is what voices store.
  const size_t index = static_cast<size_t>(group - groups_.data());
  for (const auto& [id, voice] : voices_) {
    if (voice.group == index) backend_->SetGain(id, GainOf(voice));
  }
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
  const Group* group = FindGroup(name);
  if (!group) return false;
  dB = group->dB;
  return true;
}

float AudioMixer::DbToGain(float dB) {
  if (!(dB > kSilenceDb)) return 0.0f;  // also catches NaN
  // At -70 dB the fade is 10 / 20 = 0.5, which halves 10^-3.5 to about 0.00016; from -60 dB up it
  // is 1 and changes nothing.
  const float fade = std::min((dB - kSilenceDb) / kFadeDb, 1.0f);
  return fade * std::pow(10.0f, dB / 20.0f);
}

int AudioMixer::Play(const AudioClip& clip, bool loop, const std::string& group, float volume,
                     float pitch, float pan) {
  const Group* found = FindGroup(group);
  if (!found) {
    // insert gives true only for a name not seen before, so a wrong group warns once and not at
    // every sound.
    if (warnedGroups_.insert(group).second) {
      spdlog::warn("audio: no mixer group '{}', clip '{}' not played", group, clip.name);
    }
    return 0;
  }
  ForgetFinishedVoices();
  const Voice voice{static_cast<size_t>(found - groups_.data()), volume, loop};
  const int id = backend_->Play(clip, loop, GainOf(voice), pitch, pan);
  if (id > 0) voices_[id] = voice;
  return id;
}

void AudioMixer::Stop(int voice) {
  backend_->Stop(voice);
  voices_.erase(voice);
}

void AudioMixer::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  backend_->SetGain(voice, GainOf(it->second));
}

bool AudioMixer::IsPlaying(int voice) const { return backend_->IsVoicePlaying(voice); }

void AudioMixer::FollowGameTime(bool timeStopped) {
  // Called every frame, so gains go to the backend only when the state flips.
  if (timeStopped == timeStopped_) return;
  timeStopped_ = timeStopped;
  for (const auto& [id, voice] : voices_) {
    // timeStopped_ already holds the new state, so GainOf gives 0 on stopping and the usual level
    // on resuming.
    if (StandsStill(voice)) backend_->SetGain(id, GainOf(voice));
  }
}

float AudioMixer::Vary(float spread) {
  // The cap of 0.5 keeps the factor between 0.5 and 1.5, so it is never zero or negative.
  spread = std::isfinite(spread) ? std::clamp(spread, 0.0f, 0.5f) : 0.0f;
  return std::uniform_real_distribution<float>(1.0f - spread, 1.0f + spread)(variation_);
}

AudioMixer::Group* AudioMixer::FindGroup(const std::string& name) {
  for (Group& group : groups_) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

const AudioMixer::Group* AudioMixer::FindGroup(const std::string& name) const {
  return const_cast<AudioMixer*>(this)->FindGroup(name);
}

float AudioMixer::GainOf(const Voice& voice) const {
  if (timeStopped_ && StandsStill(voice)) return 0.0f;
  const float volume = std::isfinite(voice.volume) ? std::max(voice.volume, 0.0f) : 0.0f;
  return volume * DbToGain(groups_[voice.group].dB);
}

bool AudioMixer::StandsStill(const Voice& voice) const {
  return voice.loop && groups_[voice.group].standsStillWithTime;
}

void AudioMixer::ForgetFinishedVoices() {
  std::erase_if(voices_,
                [this](const auto& entry) { return !backend_->IsVoicePlaying(entry.first); });
}

}  // namespace engine
