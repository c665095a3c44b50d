/*
 * Turns the stored table of best runs into one side sheet. The entries are loaded on first use and
 * kept, then BestRunRows makes rows of them and Table lays these out for the room at hand. The
 * separately stored high score is read each time and can add a leading row of its own.
 */
#include "game/menu/BestRunsPanel.h"

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/state/HighScoreTable.h"

namespace game {

namespace {
// A card this wide (canvas pixels) has room for every column; the table grows to the widest.
constexpr float kWideCard = 760.0f;
constexpr float kWidestCard = 1040.0f;
constexpr const char* kUnknown = "-";

// A missing value shows as a dash, while a real 0 is printed as a number.
std::string Shown(const std::optional<int>& value, const char* unit = "") {
  return value ? std::to_string(*value) + unit : kUnknown;
}
}  // namespace

std::vector<BestRunRow> BestRunRows(const std::vector<HighScoreTable::Entry>& kept) {
  std::vector<BestRunRow> rows;
  for (const HighScoreTable::Entry& entry : kept) {
    rows.push_back({entry.score, entry.distance, entry.kills, entry.car, entry.date.substr(0, 10)});
  }
  // A best from before the table was kept, or from a table that was refused, still leads.
  const int best = engine::Settings().GetInt(key::HighScore);
  // Compares with the first row only, so the entries must come best first. A stored best of 900
  // over a first row of 700 gets a row with just its score; an equal best adds nothing.
  if (best > 0 && (rows.empty() || best > rows.front().score)) {
    BestRunRow row;
    row.score = best;
    rows.insert(rows.begin(), row);
  }
  return rows;
}

std::vector<SideSheet> BestRunsPanel::LeftSheets(float room) const {
  // The table changes only with a run's results, and a run rebuilds the menu after it.
  if (!kept_) {
    std::string why;
    std::optional<HighScoreTable> table = HighScoreTable::Load(why);
    // A failed load is kept as an empty list, so it is not tried again by this panel.
    kept_ = table ? table->Entries() : std::vector<HighScoreTable::Entry>{};
  }
  return {Table(BestRunRows(*kept_), room)};
}

SideSheet BestRunsPanel::Table(const std::vector<BestRunRow>& rows, float room) const {
  using Align = SideSheet::Align;
  using Style = SideSheet::Style;
  // Exactly 760 already counts as wide.
  const bool wide = room >= kWideCard;
  SideSheet table;
  table.title = "BEST RUNS";
  table.widest = wide ? kWidestCard : SideSheet::kMostWidth;
  if (rows.empty()) {
    table.lines = {{Style::kNote, {"No runs yet: your best will show here."}}};
    return table;
  }
  if (wide) {
    // The widths are shares of the sheet and add up to 1. Their order has to match the header and
    // the cells pushed for each row below.
    table.columns = {{0.06f, Align::kLeft},  {0.13f, Align::kRight}, {0.18f, Align::kRight},
                     {0.11f, Align::kRight}, {0.30f, Align::kLeft},  {0.22f, Align::kRight}};
    table.lines.push_back({Style::kHeader, {"#", "SCORE", "DISTANCE", "KILLS", "CAR", "DATE"}});
  } else {
    table.columns = {{0.1f, Align::kLeft},
                     {0.3f, Align::kRight},
                     {0.35f, Align::kRight},
                     {0.25f, Align::kRight}};
    table.lines.push_back({Style::kHeader, {"#", "SCORE", "DISTANCE", "KILLS"}});
  }
  for (size_t i = 0; i < rows.size() && i < kMostRows; ++i) {
    const BestRunRow& row = rows[i];
    SideSheet::Line line{Style::kRow,
                         {std::to_string(i + 1), std::to_string(row.score),
                          Shown(row.distance, " m"), Shown(row.kills)}};
    if (wide) {
      // Car numbers start at 1, so car 3 takes carNames[2]. A number without a name is shown as it
      // is, and a missing one as a dash.
      const bool named = row.car && *row.car >= 1 && size_t(*row.car) <= carNames.size();
      line.cells.push_back(named ? carNames[size_t(*row.car) - 1] : Shown(row.car));
      line.cells.push_back(row.date.empty() ? kUnknown : row.date);
    }
    table.lines.push_back(std::move(line));
  }
  return table;
}

}  // namespace game
