/*
 * Builds the two side sheets of a run, its figures and its level's progress, from one snapshot
 * taken by Now. The level and its score are read once at the start, while the run's state and the
 * high score are read anew for each snapshot.
 */
#include "game/hud/RunSidePanel.h"

#include <algorithm>
#include <string>

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"
#include "game/state/RunState.h"

namespace game {

void RunSidePanel::Start() {
  level_ = StoredLevel();
  // The results add the run's score to this stored value; reading it later could count the run
  // twice.
  levelScore_ = engine::Settings().GetInt(key::CurrentLevelScore);
}

RunSidePanel::Figures RunSidePanel::Now() const {
  Figures now;
  now.level = level_;
  now.best = engine::Settings().GetInt(key::HighScore);
  if (const RunState* run = state.get()) {
    // The upper bound lies below the int limit of 2147483647, so the cast cannot overflow.
    now.distance = int(std::clamp(run->DistanceCover, 0.0f, 2e9f));
    now.kills = run->KillScore;
    now.coins = run->PlayCoins;
  }
  now.score = SaturatingAdd(SaturatingAdd(now.distance, now.kills), now.coins);
  const float bar = float(RunState::LevelGoal(level_));
  const float progress = float(SaturatingAdd(levelScore_, now.score));
  // With 30 stored, 50 from this run and a goal of 200, the progress is 80 / 200 = 0.4. A goal of
  // 0 counts as full, which avoids dividing by it.
  now.levelProgress = bar > 0 ? std::clamp(progress / bar, 0.0f, 1.0f) : 1.0f;
  return now;
}

std::vector<SideSheet> RunSidePanel::LeftSheets(float) const {
  using Style = SideSheet::Style;
  const Figures now = Now();
  SideSheet run;
  run.title = "THIS RUN";
  run.columns = {{0.5f, SideSheet::Align::kLeft}, {0.5f, SideSheet::Align::kRight}};
  run.lines = {{Style::kFigure, {"DISTANCE", std::to_string(now.distance) + " m"}},
               {Style::kFigure, {"KILLS", std::to_string(now.kills)}},
               {Style::kFigure, {"COINS", std::to_string(now.coins)}},
               {Style::kFigure, {"SCORE", std::to_string(now.score)}}};
  SideSheet level;
  level.title = "LEVEL " + std::to_string(now.level);
  level.columns = run.columns;
  level.lines = {
      {Style::kBar, {}, now.levelProgress},
      {Style::kFigure, {"PROGRESS", std::to_string(int(now.levelProgress * 100.0f)) + " %"}},
      {Style::kFigure, {"BEST SCORE", std::to_string(now.best)}}};
  if (now.levelProgress >= 1.0f) level.lines.push_back({Style::kNote, {"Level up at the finish!"}});
  if (now.best > 0 && now.score > now.best) level.lines.push_back({Style::kNote, {"A new best!"}});
  return {run, level};
}

}  // namespace game
