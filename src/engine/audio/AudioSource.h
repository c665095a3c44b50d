#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time through a mixer group ("Sfx" or "Music"). Stops when its object is
// deactivated or destroyed.
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  std::string group = "Sfx";
  float volume = 1.0f;

  void Play();
  void Stop();
  // Plays a clip once beside whatever this source plays.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& shot);
  // A looping source plays until stopped; another until its clip's length of real time passed.
  bool isPlaying() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = 0;
  double startedAt_ = 0.0;
  std::shared_ptr<const AudioClip> playing_;  // kept alive while the voice may read it
  struct Shot {
    std::shared_ptr<const AudioClip> clip;
    int voice;
    double endsAt;
  };
  std::vector<Shot> shots_;
};

}  // namespace engine
