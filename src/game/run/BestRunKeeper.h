#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"
#include "game/run/BestRun.h"
#include "game/state/HighScoreTable.h"

namespace game {

// Writes the best run, and the high-score table with a new run in it, once the run's results are
// in the save. What cannot be written then (a full disk) is not dropped: it waits, across scenes,
// for the next save that works.
class BestRunKeeper : public engine::Behaviour {
 public:
  // Hands over the run that set the high score, which is being stored now.
  static void Keep(BestRun run);
  // Hands over a run for the high-score table, whose results are being stored now. A run the
  // table does not take is not kept.
  static void KeepRanked(HighScoreTable::Entry entry, const BestRun& run);
  bool waiting() const { return waiting_.has_value() || table_.has_value(); }

  void Awake() override;

 private:
  static BestRunKeeper& Ensure();
  void TryWrite();

  std::optional<BestRun> waiting_;
  // The table with the runs not yet written in it.
  std::optional<HighScoreTable> table_;
  bool told_ = false;  // the log has said that it waits
  engine::Subscription stored_;
};

}  // namespace game
