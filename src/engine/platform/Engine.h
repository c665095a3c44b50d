#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

class Gamepads;

// What the engine is given by whoever starts it: the app or a test fixture.
struct EngineServices {
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<AudioBackend> audio;       // silent when not given
  std::unique_ptr<AdService> ads;            // the house ads when not given
  std::unique_ptr<Preferences> preferences;  // in memory only when not given
  uint32_t seed = 0;
};

// The running engine: objects, scenes, timing and the services game code reaches. One exists at
// a time; game code finds it through Get().
class Engine {
 public:
  using Hook = std::function<void()>;

  explicit Engine(EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists() { return current_ != nullptr; }

  World& world() { return world_; }
  Physics2D& physics() { return physics_; }
  Scheduler& scheduler() { return scheduler_; }
  RoutineRunner& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  // The store game code reads and writes: the saved one, or a layer over it while one lies there.
  SettingsStore& settings() { return layer_ ? *layer_ : *settings_; }
  // The store that is saved, whatever layer lies over it.
  SettingsStore& savedSettings() { return *settings_; }
  Clock& clock() { return *clock_; }
  Random& random() { return random_; }
  AudioMixer& audio() { return audio_; }
  AdService& ads() { return *ads_; }
  Preferences& preferences() { return *preferences_; }
  // The game controllers plugged in; none when SDL's controller part is not running.
  Gamepads& gamepads() { return *gamepads_; }

  // Step 1 of a frame: platform events into the UI.
  void SetInputHook(Hook hook) { inputHook_ = std::move(hook); }
  // Runs after FixedUpdate in every fixed step (physics).
  void AddFixedStepHook(Hook hook) { fixedHooks_.push_back(std::move(hook)); }

  // One frame of realDt seconds, in the order of the engine contract (rendering aside).
  void Frame(double realDt);
  // The game asks to end; the app ends after this frame. Every store write is already made.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

  // Until EndSettingsLayer, settings() is a throw-away layer over the saved store: it reads what
  // was saved and keeps its writes in memory. Its writes are told to the layer observers under
  // the layer's name, never to the saved store's.
  void BeginSettingsLayer(const std::string& name);
  void EndSettingsLayer();
  bool settingsLayered() const { return layer_ != nullptr; }
  using LayerWriteObserver = std::function<void(const std::string& layer, const std::string& key,
                                                const SettingValue& value)>;
  [[nodiscard]] Subscription AddLayerWriteObserver(LayerWriteObserver observer) {
    return layerWrites_.Add(std::move(observer));
  }

  // Frames take their length from here instead of the caller while it gives one (a recorded
  // run played back with its own frame times).
  using FrameTimeSource = std::function<std::optional<double>()>;
  void SetFrameTimeSource(FrameTimeSource source) { frameTime_ = std::move(source); }
  // Game time owed to the next fixed step; a run that must repeat starts from the same.
  double fixedStepCarry() const { return accumulator_; }
  void SetFixedStepCarry(double carry) { accumulator_ = carry; }

 private:
  // Tries pending writes again now and then; a refused save never waits, so this costs a frame
  // nothing.
  void RetryRefusedSave();

  static inline Engine* current_ = nullptr;
  bool quitRequested_ = false;

  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<SettingsStore> layer_;
  std::string layerName_;
  Subscription layerSubscription_;
  Listeners<const std::string&, const std::string&, const SettingValue&> layerWrites_;
  FrameTimeSource frameTime_;
  std::unique_ptr<Clock> clock_;
  Random random_;
  AudioMixer audio_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Gamepads> gamepads_;
  Scheduler scheduler_;
  RoutineRunner routines_;
  World world_;
  Physics2D physics_;
  SceneManager scenes_;
  Templates templates_;
  Subscription padsStillOnLoad_;
  // The parts that lower layers reach without knowing the engine.
  Service<Random>::Provide randomService_{random_};
  Service<AudioMixer>::Provide audioService_{audio_};
  Service<Scheduler>::Provide schedulerService_{scheduler_};
  Service<RoutineRunner>::Provide routineService_{routines_};
  Service<Physics2D>::Provide physicsService_{physics_};
  Hook inputHook_;
  std::vector<Hook> fixedHooks_;
  double accumulator_ = 0.0;
  int fixedStepsLastFrame_ = 0;
  double sinceSaveTry_ = 0.0;  // unscaled time since pending writes were last tried
};

}  // namespace engine
