/*
 * Captures the game's state before a scene is built, then logs frame lengths and input lines while
 * the run goes on. SceneStarting fills the static starting_, SceneBuilt adds the recorder, and its
 * Awake moves that state into run_, so the calls must come in this order. While a demo plays no
 * recorder is made, and a watched one gets a RunPlayback instead.
 */
#include "game/run/RunRecorder.h"

#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/run/BestRunKeeper.h"
#include "game/run/DemoMode.h"
#include "game/run/RunPlayback.h"

namespace game {

void RunRecorder::SceneStarting() {
  DemoMode* demo = DemoMode::Instance();
  if (demo && demo->Watching()) {
    if (!demo->RestoreRunStart()) demo->End();
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  starting_ = BestRun{};
  starting_.random = engine.random().State();
  starting_.carry = engine.fixedStepCarry();
  starting_.timeScale = engine::Time::timeScale;
  starting_.store = engine.settings().All();
  starting_.session = GameManager::session;
}

void RunRecorder::SceneBuilt(engine::World& world) {
  DemoMode* demo = DemoMode::Instance();
  if (demo && demo->Playing()) {
    engine::ReplayScript input;
    if (auto best = demo->Watching() ? demo->TakeBest(input) : std::nullopt) {
      auto* playback = world.CreateObject("RunPlayback")->AddComponent<RunPlayback>();
      // Filled in after AddComponent, which works because RunPlayback's Awake reads neither run
      // nor input.
      playback->run = std::move(*best);
      playback->input = std::move(input);
    }
    return;
  }
  world.CreateObject("RunRecorder")->AddComponent<RunRecorder>();
}

void RunRecorder::KeepAsBest() {
  RunRecorder* recorder = engine::FindObjectOfType<RunRecorder>();
  if (!recorder || BestRun::folder.empty()) return;
  BestRunKeeper::Keep(recorder->run_);
}

void RunRecorder::Awake() {
  run_ = std::move(starting_);
  // Built at the end of a frame: the run's own frames are the ones after it.
  firstFrame_ = engine::Time::frameCount;
  input_ = engine::EventSystem::recorders.Add([this](const std::string& line) {
    // Matches the index in frameTimes: the first frame after Awake has count firstFrame_ + 1 and
    // is written as 0.
    const int64_t frame = engine::Time::frameCount - 1 - firstFrame_;
    run_.events.push_back(std::to_string(frame) + " " + line);
  });
}

void RunRecorder::Update() { run_.frameTimes.push_back(engine::Time::frameSeconds); }

}  // namespace game
