#include "game/run/BestRunKeeper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"

namespace game {

BestRunKeeper& BestRunKeeper::Ensure() {
  BestRunKeeper* keeper = engine::FindObjectOfType<BestRunKeeper>(true);
  if (!keeper) {
    engine::GameObject* holder = engine::CreateObject("BestRunKeeper");
    engine::DontDestroyOnLoad(holder);
    keeper = holder->AddComponent<BestRunKeeper>();
  }
  return *keeper;
}

void BestRunKeeper::Keep(BestRun run) {
  BestRunKeeper& keeper = Ensure();
  // A newer best run replaces one still waiting: its score is the higher.
  keeper.waiting_ = std::move(run);
  keeper.told_ = false;
}

void BestRunKeeper::KeepRanked(HighScoreTable::Entry entry, const BestRun& run) {
  // Not even an empty table takes it: a refused table stays where it is.
  if (!HighScoreTable{}.Takes(entry.score)) return;
  BestRunKeeper& keeper = Ensure();
  // A run still waiting is in the table it waits with, not yet in the file.
  std::optional<HighScoreTable> table = keeper.table_ ? keeper.table_ : HighScoreTable::ToAddTo();
  if (!table || !table->Takes(entry.score)) return;
  table->Insert(std::move(entry), run.Text());
  keeper.table_ = std::move(table);
  keeper.told_ = false;
}

void BestRunKeeper::Awake() {
  // The saved store tells a key once it is in the file, so the runs are written after their
  // results and never ahead of them.
  stored_ = engine::Engine::Get().savedSettings().AddWriteObserver(
      [this](const std::string&, const engine::SettingValue&) { TryWrite(); });
}

void BestRunKeeper::TryWrite() {
  if (waiting_ && waiting_->Save()) waiting_.reset();
  if (table_ && table_->Save()) table_.reset();
  if (waiting() && !std::exchange(told_, true)) {
    engine::Log::Warn("cannot keep the best runs in " + BestRun::folder.string() +
                      " yet; they wait for the next save");
  }
}

}  // namespace game
