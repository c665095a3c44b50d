#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"
#include "game/run/BestRun.h"

namespace game {

// Writes the best run once its high score is in the save. A run that cannot be written then (a
// full disk) is not dropped: it waits, across scenes, for the next save that works.
class BestRunKeeper : public engine::Behaviour {
 public:
  // Hands over the run that set the high score, which is being stored now.
  static void Keep(BestRun run);
  bool waiting() const { return waiting_.has_value(); }

  void Awake() override;

 private:
  void TryWrite();

  std::optional<BestRun> waiting_;
  bool told_ = false;  // the log has said that it waits
  engine::Subscription stored_;
};

}  // namespace game
