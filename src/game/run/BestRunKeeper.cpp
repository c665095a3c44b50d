#include "game/run/BestRunKeeper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"

namespace game {

void BestRunKeeper::Keep(BestRun run) {
  BestRunKeeper* keeper = engine::FindObjectOfType<BestRunKeeper>(true);
  if (!keeper) {
    engine::GameObject* holder = engine::CreateObject("BestRunKeeper");
    engine::DontDestroyOnLoad(holder);
    keeper = holder->AddComponent<BestRunKeeper>();
  }
  // A newer best run replaces one still waiting: its score is the higher.
  keeper->waiting_ = std::move(run);
  keeper->told_ = false;
}

void BestRunKeeper::Awake() {
  // The saved store tells a key once it is in the file, so the run is written after its high
  // score and never ahead of it.
  stored_ = engine::Engine::Get().savedSettings().AddWriteObserver(
      [this](const std::string&, const engine::SettingValue&) { TryWrite(); });
}

void BestRunKeeper::TryWrite() {
  if (!waiting_) return;
  if (waiting_->Save()) {
    waiting_.reset();
    return;
  }
  if (!std::exchange(told_, true)) {
    engine::Log::Warn("cannot keep the best run in " + BestRun::Path().string() +
                      " yet; it waits for the next save");
  }
}

}  // namespace game
