#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"
#include "support/GameFixture.h"
#include "support/KeptCanvas.h"

// The menu in a window keeps its last frame and redraws only what changed: whatever the player
// does, the kept frame must be the one a whole redraw would show, and a menu at rest draws
// nothing.

namespace {

class MenuRedrawTest : public testing_support::GameFixture {
 protected:
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }

  // Frames as the window plays them; fails at the first whose kept canvas is off.
  void Play(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      Step();
      canvases.Draw(world());
      const int row = canvases.FirstDifferentRow();
      ASSERT_EQ(row, -1) << "the kept frame differs from a whole redraw, " << i << " frames on";
    }
  }
  glm::vec2 CentreOf(const std::string& name) {
    const SDL_FRect r = Object(name)->GetComponent<engine::RectTransform>()->Rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  testing_support::KeptCanvas canvases;
};

TEST_F(MenuRedrawTest, TheKeptFrameFollowsTimersPanelsFocusAndHoverAndRestsWhenStill) {
  store().SetString("IsMainTutorial", "No");
  store().SetInt("TotalKeys", 3);
  LoadScene(game::scene::Main);
  const std::pair<const char*, std::function<void()>> acts[] = {
      {"the menu opens, its ad comes up", [] {}},
      {"the ad is closed", [&] { Events().Click(game::menu::CloseAd); }},
      {"a key moves the focus ring", [&] { Events().KeyDown("Tab"), Events().KeyUp("Tab"); }},
      {"the mouse hovers a button", [&] { Events().PointerMove(CentreOf(game::menu::LetsGo)); }},
      {"the panel goes", [&] { Events().Click(game::menu::LetsGo); }},
      {"the garage opens", [&] { Events().Click(game::menu::OnUpgradeCarPressed); }},
  };
  for (const auto& [what, act] : acts) {
    SCOPED_TRACE(what);
    act();
    Play(2.5);
  }
  int drawn = 0;
  for (int i = 0; i < 120; ++i) {
    Step();
    drawn += !canvases.Draw(world()).empty();
  }
  EXPECT_LE(drawn, 4) << "two seconds at rest draw only the key timer's ticks";
}

}  // namespace
