#pragma once

#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Groups voices under the exposed volume parameters "Sfx" and "Music" (decibels, 0 dB = full,
// -80 dB and below = silence). A voice's gain is its own volume times its group's gain, and
// moving a group's level re-levels every voice of that group at once. "Sfx" is the sound of the
// game's world, which stands still with game time; "Music" plays over everything.
class AudioMixer {
 public:
  // Without a backend it runs silent.
  explicit AudioMixer(std::unique_ptr<AudioBackend> backend);

  // False for an unknown parameter or a value that is not a number.
  bool SetFloat(const std::string& name, float dB);
  bool GetFloat(const std::string& name, float& dB) const;
  // 10^(dB/20), except that the last 20 dB before silence also fade linearly to 0, so a volume
  // slider's bottom stop is silent and the steps just above it still differ.
  static float DbToGain(float dB);

  // Returns a voice id, or 0 when nothing plays (unknown group, backend refused).
  int Play(const AudioClip& clip, bool loop, const std::string& group, float volume,
           float pitch = 1.0f, float pan = 0.0f);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  bool IsPlaying(int voice) const;
  // While game time stands still (a pause, a run that is over) the looping voices of the
  // world's group hold silent, those started meanwhile too, and sound again once it runs: the
  // world is frozen, so nothing in it would stop them. Shots end by themselves and play on.
  // The engine tells it every frame.
  void FollowGameTime(bool timeStopped);

  // A factor within `spread` of 1, from the mixer's own generator: sounds vary without drawing
  // on the game's random stream, so a seeded run repeats whatever is heard.
  float Vary(float spread);

 private:
  struct Group {
    std::string name;
    float dB = 0;
    bool standsStillWithTime = false;
  };
  struct Voice {
    size_t group = 0;
    float volume = 1;
    bool loop = false;
  };

  Group* FindGroup(const std::string& name);
  const Group* FindGroup(const std::string& name) const;
  float GainOf(const Voice& voice) const;
  // A loop of the world's group: silent while game time stands still.
  bool StandsStill(const Voice& voice) const;
  void ForgetFinishedVoices();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Group> groups_;
  std::unordered_map<int, Voice> voices_;
  std::unordered_set<std::string> warnedGroups_;
  std::minstd_rand variation_;
  bool timeStopped_ = false;
};

}  // namespace engine
