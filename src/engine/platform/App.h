#pragma once

#include <SDL.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AppOptions.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ReplayScript.h"
#include "engine/render/FrameSurvey.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class AudioRecorder;
class FrameStats;
class ManualClock;
class Renderer;
class TraceWriter;

// The frame loop around the engine: a resizable window with a letterboxed portrait canvas, or a
// headless run with fixed 1/60 s frames and a simulated clock. The window opens where the player
// left it; F11 and Alt+Return switch it to and from desktop fullscreen. Input from the mouse,
// touch, keys and a gamepad goes to the scene's EventSystem; a replay feeds it instead or as well.
class App {
 public:
  static constexpr int kCanvasWidth = 1080;
  static constexpr int kCanvasHeight = 1920;

  // Throws std::runtime_error when the window, renderer, record or trace file cannot be made,
  // and when there is no display (unless SDL_VIDEODRIVER names SDL's offscreen or dummy one).
  App(AppOptions options, std::unique_ptr<SettingsStore> settings, uint32_t seed);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Engine& engine() { return *engine_; }
  void SetReplay(ReplayScript script) {
    replay_ = std::move(script);
    EventSystem::scriptPlaying = !replay_->Finished();
  }
  // Shows a message to the player: a dialog in a window, the log when headless.
  void Notify(const std::string& message);
  // Runs until the window closes or the frame/time limit is reached. Returns the exit status.
  int Run();

 private:
  void OpenWindow();
  void CreateRenderer();
  void HandleInput();
  void HandleEvent(const SDL_Event& event, EventSystem* events);
  static bool IsFullscreenKey(const SDL_KeyboardEvent& key);
  void RememberPlacement();
  void HandleMouseButton(const SDL_MouseButtonEvent& button, EventSystem& events);
  glm::vec2 ToCanvas(float windowX, float windowY) const;
  void DrawFrame(const SDL_Rect* only = nullptr);
  bool Present();
  void WaitForNextFrame(Uint64 frameStart, bool untilInput);
  bool EnsureRenderer();
  bool PrepareFrameForSaving();
  bool SaveScreenshot();
  void SaveRequestedCapture();
  bool LimitReached() const;

  AppOptions options_;
  ManualClock* simulatedClock_ = nullptr;  // owned by the engine, headless only
  AudioRecorder* recorder_ = nullptr;      // owned by the engine, headless only
  Preferences* preferences_ = nullptr;     // owned by the engine
  std::unique_ptr<Engine> engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;  // windowed: the frame is drawn here, then letterboxed
  // Windowed: what the canvas holds, so that a frame redraws only what changed.
  FrameSurvey survey_{kCanvasWidth, kCanvasHeight};
  bool showAgain_ = false;  // the window lost its pixels, or its size changed
  SDL_Surface* headlessSurface_ = nullptr;
  SDL_Rect letterbox_{0, 0, kCanvasWidth, kCanvasHeight};
  std::unique_ptr<Renderer> renderer_;
  std::optional<ReplayScript> replay_;
  std::ofstream record_;
  Subscription recording_;
  std::unique_ptr<TraceWriter> trace_;
  std::unique_ptr<FrameStats> frameStats_;
  Uint64 presentTicks_ = 0;  // this frame's time in SDL_RenderPresent
  Uint64 waitTicks_ = 0;     // and asleep until the next
  bool vsync_ = false;
  bool keepsWindowPixels_ = false;  // a present may show only what changed
  bool quit_ = false;
  bool placementChanged_ = false;
  int64_t frames_ = 0;
  double elapsed_ = 0.0;
};

}  // namespace engine
