/*
 * Drives the engine from a recorded run through two hooks set in Awake: one gives each frame its
 * length, the other feeds in the recorded input. Both count frames from firstFrame_, which keeps
 * lengths and input in step.
 */
#include "game/run/RunPlayback.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/run/DemoMode.h"

namespace game {

void RunPlayback::Awake() {
  firstFrame_ = engine::Time::frameCount;
  // The hooks hold a Ref and test it on each call, since they can be called after this object is
  // gone.
  engine::Ref<RunPlayback> self = this;
  engine::Engine::Get().SetFrameTimeSource([self]() -> std::optional<double> {
    RunPlayback* playback = self.get();
    return playback ? playback->NextFrameTime() : std::nullopt;
  });
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    events->SetDriver([self] {
      if (RunPlayback* playback = self.get()) playback->Feed();
    });
  }
}

void RunPlayback::OnDestroy() { engine::Engine::Get().SetFrameTimeSource(nullptr); }

// Asked before each frame starts, so the frame about to run is the next one.
std::optional<double> RunPlayback::NextFrameTime() {
  const int64_t frame = engine::Time::frameCount - firstFrame_;
  if (frame < int64_t(run.frameTimes.size())) return run.frameTimes[size_t(frame)];
  if (DemoMode* demo = DemoMode::Instance()) demo->End();
  return std::nullopt;
}

void RunPlayback::Feed() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  DemoMode::scripted = true;
  // The count has already moved on by now: in the first frame it is firstFrame_ + 1, which gives
  // index 0.
  input.Feed(engine::Time::frameCount - 1 - firstFrame_, *events);
  DemoMode::scripted = false;
}

}  // namespace game
