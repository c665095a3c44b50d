#include "engine/platform/App.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/Log.h"
#include "engine/platform/StorePage.h"
#include "engine/platform/TraceWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/ManualClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int64_t kDefaultHeadlessFrames = 60;

std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

App::App(AppOptions options, std::unique_ptr<SettingsStore> settings, uint32_t seed)
    : options_(std::move(options)) {
  Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(options_.headless ? 0 : systems) != 0) {
    throw SdlError("cannot start SDL");
  }
  if (TTF_Init() != 0) Log::Error(std::string("cannot start text rendering: ") + TTF_GetError());

  EngineServices services;
  services.settings = std::move(settings);
  services.seed = seed;
  services.ads = std::make_unique<HouseAdService>(options_.houseAds);
  StorePage::SetMode(options_.headless ? StorePage::Mode::kRecord : StorePage::Mode::kBrowser);
  if (options_.headless) {
    // Local date and time start at the real now and move with the frames.
    auto clock = std::make_unique<ManualClock>(SystemClock().Now());
    simulatedClock_ = clock.get();
    services.clock = std::move(clock);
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
    EventSystem::recorder = [this](const std::string& line) {
      // Flushed line by line, so a killed run keeps its recording up to the end.
      record_ << (Time::frameCount > 0 ? Time::frameCount - 1 : 0) << ' ' << line << std::endl;
    };
  }
  if (!options_.tracePath.empty()) {
    trace_ = std::make_unique<TraceWriter>(options_.tracePath);
    trace_->Attach(*engine_);
  }
  engine_->SetInputHook([this] { HandleInput(); });
}

App::~App() {
  EventSystem::recorder = nullptr;
  if (trace_) trace_->Detach(*engine_);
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
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight, flags);
  if (!window_) throw SdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sdlRenderer_ = SDL_CreateRenderer(
      window_, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) throw SdlError("cannot create a renderer");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  canvas_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                              kCanvasWidth, kCanvasHeight);
  if (!canvas_) throw SdlError("cannot create the canvas");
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
  }
  if (!events) return;
  if (replay_) replay_->Feed(Time::frameCount - 1, *events);
  events->Tick(Time::unscaledDeltaTime);
}

namespace {
// Gamepad buttons act as the keys a player would press for them.
const char* PadKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "Space";
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_B:
      return "Escape";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Right";
    default:
      return nullptr;
  }
}
}  // namespace

void App::HandleEvent(const SDL_Event& event, EventSystem* events) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->world().BroadcastFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->world().BroadcastFocus(true);
      return;
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    default:
      break;
  }
  if (!events) return;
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
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        events->SetStickX(event.caxis.value / 32767.0f);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* key = PadKey(event.cbutton.button)) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          events->KeyDown(key);
        } else {
          events->KeyUp(key);
        }
      }
      break;
    default:
      break;
  }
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

void App::DrawFrame() {
  renderer_->Render(engine_->world());
  const SettingsStore& store = engine_->settings();
  if (!store.Unsaved().empty()) {
    renderer_->DrawNotice("Progress is not being saved: " + store.SaveError());
  }
}

void App::Present() {
  SDL_SetRenderTarget(sdlRenderer_, canvas_);
  DrawFrame();
  SDL_SetRenderTarget(sdlRenderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  // Letterbox: the largest portrait rectangle of the canvas's shape that fits.
  float scale =
      std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
  letterbox_ = {0, 0, static_cast<int>(kCanvasWidth * scale),
                static_cast<int>(kCanvasHeight * scale)};
  letterbox_.x = (w - letterbox_.w) / 2;
  letterbox_.y = (h - letterbox_.h) / 2;
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
  SDL_RenderCopy(sdlRenderer_, canvas_, nullptr, &letterbox_);
  SDL_RenderPresent(sdlRenderer_);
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
  int w = options_.windowWidth, h = options_.windowHeight;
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
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quit_ && !LimitReached()) {
    double dt = kFrameSeconds;
    if (window_) {
      Uint64 now = SDL_GetPerformanceCounter();
      dt = static_cast<double>(now - last) / frequency;
      last = now;
    }
    engine_->Frame(dt);
    if (auto notice = engine_->settings().TakeNotice()) Notify(*notice);
    ++frames_;
    elapsed_ += Time::unscaledDeltaTime;
    if (simulatedClock_) simulatedClock_->Advance(Time::unscaledDeltaTime);
    if (window_) Present();
    SaveRequestedCapture();
    if (window_ && !vsync_) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
      if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
  }
  // The last try for writes that failed during the run; the caller tells what is still lost.
  engine_->settings().Save();
  engine_->settings().Checkpoint();
  if (!options_.screenshot.empty() && !SaveScreenshot()) return 1;
  return 0;
}

}  // namespace engine
