#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"
#include "game/run/BestRun.h"
#include "game/state/HighScoreTable.h"

namespace engine {
class World;
}

namespace game {

// Keeps what a run needs to be played again, from the moment its scene starts: the game as the
// run found it, then each frame's length and the player's input. A run that sets a new high
// score is kept as the best run. Demos are not recorded; the best run is replayed instead.
class RunRecorder : public engine::Behaviour {
 public:
  // First thing in the run's scene, before anything in it draws a random number.
  static void SceneStarting();
  // Last thing in the run's scene: what records it, or what plays the best run back.
  static void SceneBuilt(engine::World& world);
  // The run so far becomes the best run. Nothing happens when nothing records it.
  static void KeepAsBest();
  // The run so far goes into the high-score table if the table takes its score. Nothing happens
  // when nothing records it.
  static void KeepRanked(HighScoreTable::Entry entry);

  void Awake() override;
  void Update() override;

 private:
  static inline BestRun starting_;
  BestRun run_;
  int64_t firstFrame_ = 0;
  engine::Subscription input_;
};

}  // namespace game
