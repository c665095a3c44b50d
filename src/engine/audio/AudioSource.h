#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time through a mixer group ("Sfx" or "Music"). Stops when its object is
// deactivated or destroyed, so at a scene change too unless the object is kept across loads; a
// loop of "Sfx" holds silent while game time stands still (AudioMixer::FollowGameTime).
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  std::string group = "Sfx";
  float volume = 1.0f;
  float pitch = 1.0f;  // above 1 faster and higher
  // Placed left or right by where its object stands when it starts: x times this is its pan
  // (-1 left to 1 right). 0 keeps it in the middle.
  float panPerUnit = 0.0f;

  void Play();
  void Stop();
  // Plays a clip once beside whatever this source plays, at this source's volume times
  // `volumeScale`, faster and higher for a `shotPitch` above 1, placed at `shotPan`.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale = 1.0f,
                   float shotPitch = 1.0f, float shotPan = 0.0f);
  // A looping source plays until stopped; another until its clip's length of real time passed.
  bool isPlaying() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = 0;
  double startedAt_ = 0.0;
  double playingFor_ = 0.0;                   // the clip's length at the pitch it was started with
  std::shared_ptr<const AudioClip> playing_;  // kept alive while the voice may read it
  struct Shot {
    std::shared_ptr<const AudioClip> clip;
    int voice;
    double endsAt;
  };
  std::vector<Shot> shots_;
};

}  // namespace engine
