#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiHandler.h"

namespace engine {

// Small animations written in code: clips that pose the object over their length, started by
// named triggers or held while a named flag has a value. Runs in game time, or real time when
// unscaledTime is set (so it moves while the game is paused).
class Animator : public Behaviour {
 public:
  struct Clip {
    float duration = 1.0f;
    bool loop = false;
    // Poses the object at t in 0..1 of the clip.
    std::function<void(GameObject&, float t)> pose;
    // Called once when a clip that does not loop reaches its end.
    std::vector<UiHandler> onEnd;
  };

  bool unscaledTime = false;
  // Played from the start each time the object is shown (a flash that hides itself again).
  std::string playOnEnable;

  void AddClip(const std::string& name, Clip clip) { clips_[name] = std::move(clip); }
  // A trigger restarts its clip.
  void BindTrigger(const std::string& trigger, const std::string& clip);
  // While the flag is true the first clip plays, while false the second (either may be empty).
  void BindFlag(const std::string& flag, const std::string& whileTrue,
                const std::string& whileFalse);

  void SetTrigger(const std::string& trigger);
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const;
  void Play(const std::string& clip);
  void Stop(const std::string& clip);
  bool IsPlaying(const std::string& clip) const;

  void OnEnable() override { Play(playOnEnable); }
  void LateUpdate() override;

 private:
  struct Playing {
    std::string clip;
    float time = 0.0f;
  };
  struct FlagBinding {
    std::string whileTrue;
    std::string whileFalse;
  };

  std::map<std::string, Clip> clips_;
  std::map<std::string, std::string> triggers_;
  std::map<std::string, FlagBinding> flagClips_;
  std::map<std::string, bool> flags_;
  std::vector<Playing> playing_;
};

}  // namespace engine
