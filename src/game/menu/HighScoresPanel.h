#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/DemoMode.h"
#include "game/state/HighScoreTable.h"

namespace game {

// The menu's high-score panel: the ten best runs, best first, each a row that plays its run
// again as a demo. A table that cannot be read says why instead.
class HighScoresPanel : public engine::Behaviour {
 public:
  struct Row {
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::Text> Score, Date, Distance, Kills;
    engine::Ref<engine::Image> Car;
  };

  engine::Ref<engine::GameObject> Panel;
  std::array<Row, HighScoreTable::kKept> Rows;
  engine::Ref<engine::Text> Notice;  // no runs yet, or why the table cannot be shown
  engine::Ref<DemoMode> Demo;

  void OpenHighScores();
  void CloseHighScores();
  // row 0 is the best run.
  void WatchHighScore(int row);

 private:
  void Fill(const HighScoreTable& table);
};

}  // namespace game
