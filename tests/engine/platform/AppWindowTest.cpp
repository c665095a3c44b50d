#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/ui/EventSystem.h"
#include "support/BinaryRunner.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// SDL's offscreen video loads graphics libraries that keep memory past their unloading, none of
// it the game's: what is made while a window is open is not counted as leaked.
struct LeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
  LeaksIgnored() { __lsan_disable(); }
  ~LeaksIgnored() { __lsan_enable(); }
#endif
};

void PushKey(SDL_Keycode key, Uint16 modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

class AppWindowTest : public testing::Test {
 protected:
  AppWindowTest() : dir(testing_support::BinaryRunner::FreshDir("app-window")) {}
  ~AppWindowTest() override { fs::remove_all(dir); }

  // One frame in a window after a key press; whether the game saw the key.
  bool PressInWindow(SDL_Keycode key, Uint16 modifiers, const std::string& name) {
    [[maybe_unused]] LeaksIgnored leaks;
    AppOptions options;
    options.mute = true;
    options.frames = 1;
    options.preferencesPath = file;
    App app(options, std::make_unique<MemorySettingsStore>(), 1);
    app.engine().world().CreateObject("EventSystem")->AddComponent<EventSystem>();
    PushKey(key, modifiers);
    EXPECT_EQ(app.Run(), 0);
    return EventSystem::current()->GetKey(name);
  }

  fs::path dir;
  fs::path file = dir / "preferences.conf";
};

TEST_F(AppWindowTest, F11AndAltReturnSwitchFullscreenAndNeverReachTheGame) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    const char* keyName;
    bool switches;
  };
  const std::vector<Case> cases = {
      {"F11", SDLK_F11, KMOD_NONE, "F11", true},
      {"Alt+Return", SDLK_RETURN, KMOD_LALT, "Return", true},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, "Keypad Enter", true},
      {"Return alone", SDLK_RETURN, KMOD_NONE, "Return", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    EXPECT_EQ(PressInWindow(c.key, c.modifiers, c.keyName), !c.switches);
    Preferences stored(file);
    EXPECT_EQ(WindowPlacement::Fullscreen(stored), c.switches);
    // A window is remembered at exit where it is; a full screen leaves the place to come back
    // to as it was (here none yet).
    EXPECT_EQ(stored.GetInt(WindowPlacement::kHeight).has_value(), !c.switches);
    EXPECT_GE(stored.GetInt(WindowPlacement::kHeight).value_or(320), WindowPlacement::kMinHeight);
  }
}

// One line a frame, each four numbers: the frame, then its work, present and wait times in ms.
TEST_F(AppWindowTest, FrameStatsWriteALineForEveryFrame) {
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    [[maybe_unused]] LeaksIgnored leaks;
    AppOptions options;
    options.headless = headless;
    options.mute = true;
    options.frames = 4;
    options.frameStatsPath = (dir / "frames.txt").string();
    {
      App app(options, std::make_unique<MemorySettingsStore>(), 1);
      EXPECT_EQ(app.Run(), 0);
    }
    std::ifstream in(options.frameStatsPath);
    std::string line;
    int64_t frame = 0;
    while (std::getline(in, line)) {
      if (line.starts_with('#')) continue;
      std::istringstream fields(line);
      int64_t number = -1;
      double work = -1, present = -1, wait = -1;
      std::string rest;
      ASSERT_TRUE(fields >> number >> work >> present >> wait) << line;
      EXPECT_FALSE(fields >> rest) << line;
      EXPECT_EQ(number, frame++);
      EXPECT_GE(work, 0.0);
      EXPECT_GE(present, 0.0);
      EXPECT_GE(wait, 0.0);
      if (headless) {
        EXPECT_EQ(present + wait, 0.0) << line;
      }
    }
    EXPECT_EQ(frame, 4);
  }
}

}  // namespace
}  // namespace engine
