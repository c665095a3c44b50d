#include "engine/platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/LayeredSettingsStore.h"

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
// How often writes the save refused (a lock, a full disk) are tried again while nothing else
// writes: the red strip goes soon after the cause does.
constexpr double kSaveRetrySeconds = 1.0;
}  // namespace

Engine::Engine(EngineServices services)
    : settings_(std::move(services.settings)),
      clock_(std::move(services.clock)),
      random_(services.seed),
      audio_(services.audio ? std::move(services.audio) : std::make_unique<NullAudioBackend>()),
      ads_(services.ads ? std::move(services.ads) : std::make_unique<HouseAdService>()),
      preferences_(services.preferences ? std::move(services.preferences)
                                        : std::make_unique<Preferences>()),
      gamepads_(std::make_unique<Gamepads>()),
      world_(scheduler_, routines_),
      physics_(world_),
      scenes_(world_) {
  if (current_) throw std::logic_error("only one engine may run at a time");
  if (!settings_ || !clock_)
    throw std::invalid_argument("engine needs a settings store and a clock");
  current_ = this;
  Time::Reset();
  AddFixedStepHook([this] { physics_.Step(); });
  // Whatever shook the pad belonged to the scene that goes.
  padsStillOnLoad_ =
      scenes_.AddLoadListener([this](const std::string&) { gamepads_->StopRumble(); });
}

Engine::~Engine() {
  // Routines and objects go while current_ is still set, so code that runs as they are cleared can
  // still call Get.
  routines_.Clear();
  world_.Clear();
  current_ = nullptr;
}

Engine& Engine::Get() {
  assert(current_ && "no engine is running");
  return *current_;
}

void Engine::BeginSettingsLayer(const std::string& name) {
  // Calling this again without EndSettingsLayer replaces the layer, so the subscription to the old
  // one is dropped first.
  layerSubscription_.Cancel();
  layer_ = std::make_unique<LayeredSettingsStore>(*settings_);
  layerName_ = name;
  layerSubscription_ =
      layer_->AddWriteObserver([this](const std::string& key, const SettingValue& value) {
        layerWrites_.Notify(layerName_, key, value);
      });
}

void Engine::EndSettingsLayer() {
  layerSubscription_.Cancel();
  layer_.reset();
}

void Engine::Frame(double realDt) {
  if (frameTime_) {
    if (auto given = frameTime_()) realDt = *given;
  }
  Time::Advance(realDt);
  // Input reaches only what has started: a press in an object's first frame finds it set up.
  world_.RunPendingStarts();
  if (inputHook_) inputHook_();
  world_.RunPendingStarts();  // what the input made

  accumulator_ += static_cast<double>(Time::unscaledDeltaTime) * Time::Scale();
  const float frameDelta = Time::deltaTime;
  Time::deltaTime = Time::fixedDeltaTime;
  int steps = 0;
  while (accumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    world_.FixedUpdate();
    for (auto& hook : fixedHooks_) hook();
    accumulator_ -= Time::fixedDeltaTime;
    ++steps;
  }
  accumulator_ = std::min<double>(accumulator_, Time::fixedDeltaTime);
  Time::fixedStepFraction = static_cast<float>(accumulator_ / Time::fixedDeltaTime);
  fixedStepsLastFrame_ = steps;
  Time::deltaTime = frameDelta;

  world_.Update();
  scheduler_.RunDue();
  routines_.ResumeReady();
  // After the frame's calls, so that a pause or a game over of this frame is heard at once.
  audio_.FollowGameTime(Time::Stopped());
  world_.LateUpdate();
  world_.EndFrame();
  // A scene load is a good moment to try again the writes that failed, and to fold the
  // journal into the save so that a plain copy of it holds everything.
  if (scenes_.ProcessPendingLoad()) {
    settings_->Save();
    settings_->Checkpoint();
  }
  RetryRefusedSave();
}

void Engine::RetryRefusedSave() {
  if (settings_->Unsaved().empty()) {
    sinceSaveTry_ = 0.0;
    return;
  }
  sinceSaveTry_ += Time::unscaledDeltaTime;
  if (sinceSaveTry_ + 1e-9 < kSaveRetrySeconds) return;
  sinceSaveTry_ = 0.0;
  settings_->Save();
}

}  // namespace engine
