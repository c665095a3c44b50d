#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/SidePanels.h"
#include "game/state/HighScoreTable.h"

namespace game {

// One of the best runs in the menu's side panel; what the save does not know stays empty.
struct BestRunRow {
  int score = 0;
  std::optional<int> distance;  // metres
  std::optional<int> kills;
  std::optional<int> car;  // 1 to the number of cars
  std::string date;
};

// The best runs, best first, from those the high-score table keeps and the stored best score.
std::vector<BestRunRow> BestRunRows(const std::vector<HighScoreTable::Entry>& kept);

// The best runs beside the menu's canvas in a wide window.
class BestRunsPanel : public SidePanels {
 public:
  static constexpr size_t kMostRows = 10;

  std::vector<std::string> carNames;  // car n is element n - 1

  std::vector<SideSheet> LeftSheets(float room) const override;
  // The table for a bar with room for a card this wide (canvas pixels): a narrow card leaves out
  // the car and the date.
  SideSheet Table(const std::vector<BestRunRow>& rows, float room) const;

 private:
  mutable std::optional<std::vector<HighScoreTable::Entry>> kept_;
};

}  // namespace game
