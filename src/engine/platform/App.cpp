// The frame loop: window, renderer and canvas set-up, SDL events into the engine, presenting only
// what changed, sleeping out each 60th of a second, and the headless loop with its screenshots and
// traces.

#include "engine/platform/App.h"

#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/GlRendererProbe.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/RendererChoice.h"
#include "engine/platform/StorePage.h"
#include "engine/platform/TraceWriter.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int64_t kDefaultHeadlessFrames = 60;
// A headless capture's size when no window size was given: the old default window.
constexpr int kHeadlessCaptureWidth = 540;
constexpr int kHeadlessCaptureHeight = 960;

constexpr int kIconPixels = 128;
// Blocks of this size and up get mappings of their own.
constexpr int kOwnMappingBytes = 1 << 20;
// Long enough for a slow driver to answer, short enough that a hung one only delays the launch.
constexpr std::chrono::milliseconds kGlCheckTimeout{3000};

std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// Whatever stops the window from opening, the way out is the same.
std::runtime_error NoWindow(const std::string& what) {
  return std::runtime_error(what + "; use --headless to run without a window");
}

// Video and input for a window. A run nobody can see is of no use, so SDL's offscreen and dummy
// drivers, which it falls back to when it finds no display, serve only when asked for by name.
void StartWindowSystems() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // SDL_VIDEODRIVER as well
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    throw NoWindow(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    SDL_Quit();
    throw NoWindow("no display to open a window on (SDL found only its " + driver + " driver)");
  }
}

// What the renderer's OpenGL calls itself; empty when it does not draw with OpenGL.
double Seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The window's own layout when the renderer draws into it: the software renderer then copies the
// canvas to the window without turning every pixel's bytes about, and scales it in one pass.
Uint32 CanvasFormat(const SDL_RendererInfo& info, Uint32 window) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == window && SDL_BYTESPERPIXEL(window) == 4) return window;
  }
  return SDL_PIXELFORMAT_RGBA32;
}

// A window's art is drawn into bitmaps of megabytes that come and go with the roads and sprites in
// use. Each time such a block is freed glibc raises the size it maps on its own, so the next ones
// come from the heap, where what is freed stays resident between smaller blocks still in use: a
// ten-minute run grew by some 8 MiB that way. A fixed size keeps each large block a mapping of its
// own, handed back whole when freed.
void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

std::vector<SDL_Rect> UsableDisplayBounds() {
  std::vector<SDL_Rect> bounds(std::max(SDL_GetNumVideoDisplays(), 0));
  for (size_t i = 0; i < bounds.size(); ++i) SDL_GetDisplayUsableBounds(int(i), &bounds[i]);
  return bounds;
}
}  // namespace

App::App(AppOptions options, std::unique_ptr<SettingsStore> settings, uint32_t seed)
    : options_(std::move(options)) {
  if (options_.headless) {
    if (SDL_Init(0) != 0) throw SdlError("cannot start SDL");
  } else {
    MapLargeBlocksApart();
    StartWindowSystems();
  }
  if (TTF_Init() != 0) Log::Error(std::string("cannot start text rendering: ") + TTF_GetError());

  EngineServices services;
  services.settings = std::move(settings);
  services.seed = seed;
  services.ads = std::make_unique<HouseAdService>(options_.houseAds);
  services.preferences = options_.preferencesPath.empty()
                             ? std::make_unique<Preferences>()
                             : std::make_unique<Preferences>(options_.preferencesPath);
  preferences_ = services.preferences.get();
  StorePage::SetMode(options_.headless ? StorePage::Mode::kRecord : StorePage::Mode::kBrowser);
  if (options_.headless) {
    // Local date and time start at the real now and move with the frames.
    auto clock = std::make_unique<ManualClock>(SystemClock().Now());
    simulatedClock_ = clock.get();
    services.clock = std::move(clock);
    if (!options_.audioOut.empty()) {
      auto recorder = std::make_unique<AudioRecorder>(options_.audioOut, options_.mute);
      recorder_ = recorder.get();
      services.audio = std::move(recorder);
    }
  } else {
    services.clock = std::make_unique<SystemClock>();
    OpenWindow();
    if (!options_.mute) services.audio = SdlAudioBackend::CreateOrNull();
  }
  engine_ = std::make_unique<Engine>(std::move(services));
  if (sdlRenderer_)
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, kCanvasWidth, kCanvasHeight);
  if (!options_.recordPath.empty()) {
    record_.open(options_.recordPath);
    if (!record_) throw std::runtime_error("cannot write the record file " + options_.recordPath);
    record_ << "# frame event object [value]\n";
    recording_ = EventSystem::recorders.Add([this](const std::string& line) {
      // Flushed line by line, so a killed run keeps its recording up to the end.
      record_ << (Time::frameCount > 0 ? Time::frameCount - 1 : 0) << ' ' << line << std::endl;
    });
  }
  if (!options_.frameStatsPath.empty()) {
    frameStats_ = std::make_unique<FrameStats>(options_.frameStatsPath);
  }
  if (!options_.tracePath.empty()) {
    trace_ = std::make_unique<TraceWriter>(options_.tracePath);
    trace_->Attach(*engine_);
  }
  engine_->SetInputHook([this] { HandleInput(); });
}

App::~App() {
  EventSystem::scriptPlaying = false;
  recording_.Cancel();
  if (window_) {
    placementChanged_ = true;
    RememberPlacement();
  }
  preferences_->Save();
  if (trace_) trace_->Detach();
  // The engine's objects hold textures and voices: let them go before SDL does.
  renderer_.reset();
  engine_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (headlessSurface_) SDL_FreeSurface(headlessSurface_);
  if (window_) SDL_DestroyWindow(window_);
  TTF_Quit();
  SDL_Quit();
}

void App::OpenWindow() {
  if (options_.fullscreen) preferences_->SetBool(WindowPlacement::kFullscreen, true);
  const WindowPlacement placement =
      WindowPlacement::Choose(*preferences_, UsableDisplayBounds(), options_.windowSize);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (WindowPlacement::Fullscreen(*preferences_)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect& r = placement.rect;
  window_ = SDL_CreateWindow(options_.title.c_str(), r.x, r.y, r.w, r.h, flags);
  if (!window_) throw NoWindow(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
  if (options_.icon) {
    Bitmap icon = options_.icon(kIconPixels);
    if (!icon.empty()) SDL_SetWindowIcon(window_, icon.surface());
  }
  preferences_->Watch(WindowPlacement::kFullscreen, [this] {
    const bool on = WindowPlacement::Fullscreen(*preferences_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      Log::Warn(std::string("cannot change the window's fullscreen mode: ") + SDL_GetError());
    }
  });
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // On X11 the software renderer can hand its frames to the X server as they are; left alone,
  // SDL starts OpenGL to show them, which costs a tenth of a second at start-up and more time
  // every frame than it saves. SDL_FRAMEBUFFER_ACCELERATION still decides when it is set.
  const bool x11 = std::string(SDL_GetCurrentVideoDriver()) == "x11";
  if (x11) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  CreateRenderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  // The software renderer claims to keep to the refresh; shown through the X server, it does not.
  const bool direct = x11 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                      !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !direct;
  // Drawn straight into the window's own surface, the last frame stays there to build on.
  keepsWindowPixels_ = direct;
  canvas_ = SDL_CreateTexture(sdlRenderer_, CanvasFormat(info, SDL_GetWindowPixelFormat(window_)),
                              SDL_TEXTUREACCESS_TARGET, kCanvasWidth, kCanvasHeight);
  if (!canvas_) throw SdlError("cannot create the canvas");
  // Every pixel of the canvas is drawn opaque: shown by a plain copy, not blended onto black.
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
}

void App::CreateRenderer() {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // SDL_RENDER_DRIVER as well
  const RendererChoice choice = RendererChoice::Decide(
      named ? named : "", preferences_->GetString(RendererChoice::kPreference),
      [] { return GlRendererProbe::Ask(GlRendererProbe::OwnCommand(), kGlCheckTimeout); });
  // SDL itself picks the driver a launch names.
  if (choice.kind != RendererChoice::Kind::kSoftware) {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, GlRendererProbe::kAcceleratedFlags);
  }
  std::string why = choice.reason;
  if (!sdlRenderer_ && choice.kind != RendererChoice::Kind::kSoftware) {
    why = std::string("the accelerated renderer could not be made (") + SDL_GetError() + ")";
  }
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) throw NoWindow(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  Log::Debug(std::string("drawing with SDL's ") + info.name + " renderer: " + why);
}

void App::Notify(const std::string& message) {
  Log::Warn(message);
  if (window_) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, options_.title.c_str(), message.c_str(),
                             window_);
  }
}

void App::HandleInput() {
  EventSystem* events = EventSystem::current();
  if (window_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, events);
    RememberPlacement();
  }
  if (!events) return;
  if (replay_) replay_->Feed(Time::frameCount - 1, *events);
  EventSystem::scriptPlaying = replay_ && !replay_->Finished();
  events->Tick(Time::unscaledDeltaTime);
}

void App::HandleEvent(const SDL_Event& event, EventSystem* events) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->world().BroadcastFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->world().BroadcastFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_MOVED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        placementChanged_ = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        showAgain_ = true;
      }
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The canvas lost what it held.
      survey_.Forget();
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (IsFullscreenKey(event.key)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
          WindowPlacement::ToggleFullscreen(*preferences_);
        }
        return;
      }
      break;
    default:
      break;
  }
  if (engine_->gamepads().Handle(event, events) || !events) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) HandleMouseButton(event.button, *events);
      break;
    case SDL_MOUSEMOTION:
      // Also without a button held: the world may aim at the pointer.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        events->PointerMove(ToCanvas(float(event.motion.x), float(event.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      glm::vec2 p = ToCanvas(event.tfinger.x * float(w), event.tfinger.y * float(h));
      const EventSystem::PointerId finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) events->PointerDown(p, finger);
      if (event.type == SDL_FINGERMOTION) events->PointerMove(p, finger);
      if (event.type == SDL_FINGERUP) events->PointerUp(p, finger);
      break;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat) events->KeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      events->KeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    default:
      break;
  }
}

// F11 and Alt+Return belong to the window, never to the game.
bool App::IsFullscreenKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  return sym == SDLK_F11 ||
         ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

// The windowed placement, once a frame at most; a full screen or maximised window keeps the one
// to come back to.
void App::RememberPlacement() {
  if (!placementChanged_) return;
  placementChanged_ = false;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  WindowPlacement placement;
  SDL_GetWindowPosition(window_, &placement.rect.x, &placement.rect.y);
  // The position is the inside's; a new window is placed by its frame, so the frame's corner is
  // kept, or the window would creep down by its title bar at every start.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    placement.rect.x -= left;
    placement.rect.y -= top;
  }
  SDL_GetWindowSize(window_, &placement.rect.w, &placement.rect.h);
  placement.display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  placement.Store(*preferences_);
}

void App::HandleMouseButton(const SDL_MouseButtonEvent& button, EventSystem& events) {
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) {
    glm::vec2 p = ToCanvas(float(button.x), float(button.y));
    down ? events.PointerDown(p) : events.PointerUp(p);
  } else if (button.button == SDL_BUTTON_RIGHT) {
    down ? events.KeyDown(EventSystem::kMouseRight) : events.KeyUp(EventSystem::kMouseRight);
  }
}

glm::vec2 App::ToCanvas(float windowX, float windowY) const {
  // Mouse positions are in window points; the letterbox is in output pixels (HiDPI differs).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  float x = windowX * float(ow) / float(std::max(ww, 1));
  float y = windowY * float(oh) / float(std::max(wh, 1));
  return {(x - letterbox_.x) * kCanvasWidth / float(std::max(letterbox_.w, 1)),
          (y - letterbox_.y) * kCanvasHeight / float(std::max(letterbox_.h, 1))};
}

void App::DrawFrame(const SDL_Rect* only) {
  // Where the frame's own opaque drawing (the road) covers the part, no background is seen.
  renderer_->Render(engine_->world(), only, !only || !survey_.Covered(*only));
  const SettingsStore& store = engine_->savedSettings();
  if (!store.Unsaved().empty()) {
    renderer_->DrawNotice("Progress is not being saved: " + store.SaveError());
  }
}

// Where the side views would draw something other than last time.
FrameSurvey::Parts App::SurveySides(const WindowLayout& layout, int width, int height) {
  sides_.Resize(width, height);
  sides_.Begin();
  renderer_->RenderSides(engine_->world(), layout);
  return sides_.End();
}

// Redraws the kept canvas where the frame differs from the one it holds, and shows it when
// anything changed or the window needs its pixels again. Returns whether it showed a frame.
bool App::Present() {
  SDL_SetRenderTarget(sdlRenderer_, canvas_);
  const FrameSurvey::Parts parts =
      survey_.Redraw([this](const SDL_Rect* only) { DrawFrame(only); });
  SDL_SetRenderTarget(sdlRenderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  const WindowLayout layout = WindowLayout::Of(w, h, kCanvasWidth, kCanvasHeight);
  const FrameSurvey::Parts sideParts = SurveySides(layout, w, h);
  if (parts.empty() && sideParts.empty() && !showAgain_) return false;
  const SDL_Rect& letterbox = layout.canvas;
  // A window that keeps its pixels between frames needs only the parts that changed.
  const bool partly = keepsWindowPixels_ && !showAgain_ && SDL_RectEquals(&letterbox, &letterbox_);
  showAgain_ = false;
  letterbox_ = letterbox;
  if (partly) {
    const float sx = float(letterbox_.w) / kCanvasWidth, sy = float(letterbox_.h) / kCanvasHeight;
    for (const SDL_Rect& part : parts) {
      // A little of what did not change around each part, so that the scaled edges blend in.
      constexpr int kBlend = 4;
      SDL_Rect from{part.x - kBlend, part.y - kBlend, part.w + 2 * kBlend, part.h + 2 * kBlend};
      const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
      SDL_IntersectRect(&from, &canvas, &from);
      const SDL_FRect to{letterbox_.x + from.x * sx, letterbox_.y + from.y * sy, from.w * sx,
                         from.h * sy};
      SDL_RenderCopyF(sdlRenderer_, canvas_, &from, &to);
    }
    for (const SDL_Rect& part : sideParts) renderer_->RenderSides(engine_->world(), layout, &part);
  } else {
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, canvas_, nullptr, &letterbox_);
    renderer_->RenderSides(engine_->world(), layout);
  }
  const Uint64 presentStart = SDL_GetPerformanceCounter();
  SDL_RenderPresent(sdlRenderer_);
  presentTicks_ += SDL_GetPerformanceCounter() - presentStart;
  return true;
}

// Sleeps out the rest of a 60th of a second. A frame that showed nothing new ends its sleep at
// the first input, so that a still screen answers at once.
void App::WaitForNextFrame(Uint64 frameStart, bool untilInput) {
  const Uint64 waitStart = SDL_GetPerformanceCounter();
  const double spent = Seconds(waitStart - frameStart);
  if (spent >= kFrameSeconds) return;
  const int wait = static_cast<int>((kFrameSeconds - spent) * 1000.0);
  if (untilInput) {
    SDL_WaitEventTimeout(nullptr, wait);
  } else {
    SDL_Delay(static_cast<Uint32>(wait));
  }
  waitTicks_ += SDL_GetPerformanceCounter() - waitStart;
}

bool App::EnsureRenderer() {
  if (renderer_) return true;
  // Headless runs draw only the frames they must save.
  headlessSurface_ =
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (headlessSurface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
  if (!sdlRenderer_) {
    Log::Error(std::string("cannot draw the screenshot: ") + SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, kCanvasWidth, kCanvasHeight);
  return true;
}

// Makes the frame just run readable: headless, by drawing it; in a window, from the canvas.
bool App::PrepareFrameForSaving() {
  if (window_) {
    SDL_SetRenderTarget(sdlRenderer_, canvas_);
    return true;
  }
  if (!EnsureRenderer()) return false;
  DrawFrame();
  return true;
}

bool App::SaveScreenshot() {
  bool saved = PrepareFrameForSaving() && renderer_->SaveScreenshot(options_.screenshot);
  if (!saved) Log::Error("cannot write the screenshot " + options_.screenshot);
  return saved;
}

void App::SaveRequestedCapture() {
  auto request = ScreenCapture::Pending();
  if (!request || !PrepareFrameForSaving()) return;
  int w = options_.windowSize ? options_.windowSize->x : kHeadlessCaptureWidth;
  int h = options_.windowSize ? options_.windowSize->y : kHeadlessCaptureHeight;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  if (renderer_->SaveScreenshot(request->path, w * request->superSize, h * request->superSize)) {
    Log::Info("screenshot saved as " + request->path);
  }
  if (window_) SDL_SetRenderTarget(sdlRenderer_, nullptr);
}

bool App::LimitReached() const {
  if (options_.frames) return frames_ >= *options_.frames;
  if (options_.seconds) return elapsed_ + 1e-9 >= *options_.seconds;
  return options_.headless && frames_ >= kDefaultHeadlessFrames;
}

int App::Run() {
  if (!options_.firstScene.empty()) engine_->scenes().LoadNow(options_.firstScene);
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_ && !engine_->quitRequested() && !LimitReached()) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    presentTicks_ = waitTicks_ = 0;
    double dt = kFrameSeconds;
    if (window_) {
      dt = Seconds(frameStart - last);
      last = frameStart;
    }
    engine_->Frame(dt);
    if (auto notice = engine_->savedSettings().TakeNotice()) Notify(*notice);
    ++frames_;
    elapsed_ += Time::unscaledDeltaTime;
    if (simulatedClock_) simulatedClock_->Advance(Time::unscaledDeltaTime);
    if (recorder_) recorder_->Advance(Time::unscaledDeltaTime);
    const bool shown = window_ && Present();
    SaveRequestedCapture();
    // A shown frame waited for the screen already when the renderer keeps to its refresh.
    if (window_ && !(shown && vsync_)) WaitForNextFrame(last, !shown);
    if (frameStats_) {
      frameStats_->Write(frames_ - 1, Seconds(SDL_GetPerformanceCounter() - frameStart),
                         Seconds(presentTicks_), Seconds(waitTicks_));
    }
  }
  // The last try for writes that failed during the run; the caller tells what is still lost.
  engine_->savedSettings().Save();
  engine_->savedSettings().Checkpoint();
  if (!options_.screenshot.empty() && !SaveScreenshot()) return 1;
  return 0;
}

}  // namespace engine
