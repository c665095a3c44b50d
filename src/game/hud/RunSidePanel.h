#pragma once

#include "engine/core/Ref.h"
#include "game/core/SidePanels.h"
#include "game/state/RunState.h"

namespace game {

// The run's figures beside its canvas in a wide window.
class RunSidePanel : public SidePanels {
 public:
  struct Figures {
    int distance = 0;  // metres
    int kills = 0;     // the kill score
    int coins = 0;
    int score = 0;  // what the results will count up: distance, kills and coins
    int level = 1;
    float levelProgress = 0.0f;  // of the level's bar, this run's score counted in: 0 to 1
    int best = 0;                // the stored high score
  };

  engine::Ref<RunState> state;

  void Start() override;
  std::vector<SideSheet> LeftSheets(float room) const override;
  Figures Now() const;

 private:
  // As the run began: its results change them once the run is over.
  int level_ = 1;
  int levelScore_ = 0;
};

}  // namespace game
