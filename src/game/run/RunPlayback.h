#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/platform/ReplayScript.h"
#include "game/run/BestRun.h"

namespace game {

// Plays the best run back in its scene: each frame as long as it was, the recorded input where
// live input would come in. When the recording runs out, the demo is over.
class RunPlayback : public engine::Behaviour {
 public:
  BestRun run;
  engine::ReplayScript input;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<double> NextFrameTime();
  void Feed();

  int64_t firstFrame_ = 0;
};

}  // namespace game
