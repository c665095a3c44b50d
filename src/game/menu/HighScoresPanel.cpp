/*
 * Loads the high-score table each time the panel opens and lays it out over a fixed set of rows. A
 * row's index is also its rank, which WatchHighScore passes to the demo mode.
 */
#include "game/menu/HighScoresPanel.h"

#include <algorithm>

#include "game/art/CarArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/menu/MenuView.h"

namespace game {

using menu_view::SetShown;
using menu_view::Show;

void HighScoresPanel::OpenHighScores() {
  std::string why;
  const auto table = HighScoreTable::Load(why);
  // A failed load fills from an empty table, which hides every row. Fill also clears the notice,
  // so the messages below must come after it.
  Fill(table.value_or(HighScoreTable{}));
  if (!table) {
    Show(Notice, why);
  } else if (table->Entries().empty()) {
    Show(Notice, "No runs yet.\nPlay one to put it here.");
  }
  SetShown(Panel, true);
}

void HighScoresPanel::CloseHighScores() { SetShown(Panel, false); }

void HighScoresPanel::WatchHighScore(int row) {
  if (DemoMode* demo = Demo.get()) demo->WatchRanked(row);
}

void HighScoresPanel::Fill(const HighScoreTable& table) {
  const auto& entries = table.Entries();
  Show(Notice, "");
  for (size_t i = 0; i < Rows.size(); ++i) {
    const Row& row = Rows[i];
    SetShown(row.Button, i < entries.size());
    if (i >= entries.size()) continue;
    Show(row.Score, std::to_string(entries[i].score));
    Show(row.Distance, std::to_string(entries[i].distance) + " m");
    Show(row.Kills, std::to_string(entries[i].kills) + " kills");
    // The day and the minute: the seconds say nothing here.
    Show(row.Date, entries[i].date.substr(0, 16));
    if (engine::Image* car = row.Car.get()) {
      // The stored car number is clamped to the known cars before a sprite is looked up.
      car->sprite = SpriteLibrary::PlayerCar(std::clamp(entries[i].car, 1, CarArt::kCarCount), 1);
    }
  }
}

}  // namespace game
