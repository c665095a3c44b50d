#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Groups voices under the exposed volume parameters "Sfx" and "Music" (decibels, 0 dB = full,
// -80 dB and below = silence). A voice's gain is its own volume times its group's gain, and
// moving a group's level re-levels every voice of that group at once.
class AudioMixer {
 public:
  // Without a backend it runs silent.
  explicit AudioMixer(std::unique_ptr<AudioBackend> backend);

  // False for an unknown parameter or a value that is not a number.
  bool SetFloat(const std::string& name, float dB);
  bool GetFloat(const std::string& name, float& dB) const;
  static float DbToGain(float dB);

  // Returns a voice id, or 0 when nothing plays (unknown group, backend refused).
  int Play(const AudioClip& clip, bool loop, const std::string& group, float volume);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  bool IsPlaying(int voice) const;

 private:
  struct Group {
    std::string name;
    float dB = 0;
  };
  struct Voice {
    size_t group = 0;
    float volume = 1;
  };

  Group* FindGroup(const std::string& name);
  const Group* FindGroup(const std::string& name) const;
  float GainOf(const Voice& voice) const;
  void ForgetFinishedVoices();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Group> groups_;
  std::unordered_map<int, Voice> voices_;
  std::unordered_set<std::string> warnedGroups_;
};

}  // namespace engine
