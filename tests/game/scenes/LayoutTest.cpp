#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/HouseAdService.h"
#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DeviceHint.h"
#include "game/core/GameConfig.h"
#include "game/core/Names.h"
#include "game/menu/ControlsPanel.h"
#include "support/GameFixture.h"

namespace {

// Capitals of 29 canvas pixels: 14 px in the default 540x960 window.
constexpr int kSmallestReadable = 40;

class LayoutTest : public testing_support::GameFixture {
 protected:
  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* p = object.transform().parent(); p; p = p->parent()) {
      path = p->gameObject().name + "/" + path;
    }
    return path;
  }
  // Shown or not: where it lies when it is.
  SDL_FRect RectOf(const std::string& name) {
    for (const auto& object : world().objects()) {
      if (object->name == name) return object->GetComponent<engine::RectTransform>()->Rect();
    }
    ADD_FAILURE() << "no " << name;
    return {};
  }
  static bool Apart(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  }
  // The lines its text needs at its width, against those its height holds.
  void ExpectReadableAndFitting(engine::Text& label) {
    const std::string where = PathOf(label.gameObject());
    EXPECT_GE(label.fontSize, kSmallestReadable) << where;
    auto* rectTransform = label.gameObject().GetComponent<engine::RectTransform>();
    if (label.text().empty() || !rectTransform) return;
    const SDL_FRect rect = rectTransform->Rect();
    std::istringstream paragraphs(label.text());
    int needed = 0;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
      const int width = fonts_.Measure(paragraph, label.fontSize, label.bold);
      EXPECT_TRUE(label.wrap || width <= rect.w) << where << " '" << paragraph << "'";
      needed += std::max(1, int(std::ceil(width / rect.w)));
    }
    EXPECT_LE(needed * label.fontSize, rect.h + 0.5f) << where << " '" << label.text() << "'";
  }
  void ExpectEveryLabelReadable() {
    for (const auto& object : world().objects()) {
      auto* label = object->GetComponent<engine::Text>();
      if (!label) continue;
      ExpectReadableAndFitting(*label);
      // A prompt for each device must fit as well as the text it opened with.
      if (auto* hint = object->GetComponent<game::DeviceHint>()) {
        const std::string shown = label->text();
        for (const std::string& text : {hint->pointer, hint->keys, hint->pad}) {
          label->SetText(text);
          ExpectReadableAndFitting(*label);
        }
        label->SetText(shown);
      }
    }
  }

 private:
  engine::FontCache fonts_{nullptr};
};

TEST_F(LayoutTest, EveryLabelReadsAndFitsItsRect) {
  for (const char* scene : {game::scene::Main, game::scene::Play, game::scene::Effects}) {
    SCOPED_TRACE(scene);
    LoadScene(scene);
    Step();
    ExpectEveryLabelReadable();
  }
  SCOPED_TRACE("house ads");
  engine::HouseAdService houseAds(game::GameConfig::Current().HouseAds());
  houseAds.Initialize("game", false);
  houseAds.ShowBanner(engine::AdService::kBanner);
  houseAds.Show(engine::AdService::kVideo, [](engine::AdResult) {});
  StepSeconds(1.1);
  ExpectEveryLabelReadable();
}

// The controls panel's line about a traded key, at its longest: a long key name, two titles
// and the keys the other action takes.
TEST_F(LayoutTest, TheControlsNoticeFitsALongTrade) {
  LoadScene(game::scene::Main);
  Step();
  auto* controls = engine::FindObjectOfType<game::ControlsPanel>();
  controls->OpenControls();
  // Steer right takes the key, then steer left takes it from steer right.
  for (int cell : {2, 0}) {
    controls->Rebind(cell);
    Tap("Right Shift");
  }
  ASSERT_EQ(controls->Notice->text(), "Right Shift was STEER RIGHT: STEER RIGHT is now Left / A");
  ExpectReadableAndFitting(*controls->Notice);
}

// Pairs the player sees together, that must not lie over each other.
TEST_F(LayoutTest, WhatIsShownTogetherLiesApart) {
  struct Pair {
    const char* a;
    const char* b;
  };
  LoadScene(game::scene::Main);
  Step();
  for (const Pair& p :
       {Pair{"RefreshText", "InstructionsDesText"}, Pair{"RefreshText", "LetsGo"}}) {
    EXPECT_TRUE(Apart(RectOf(p.a), RectOf(p.b))) << p.a << " over " << p.b;
  }
  LoadScene(game::scene::Play);
  Step();
  for (const Pair& p :
       {Pair{"NewBestBadge", "ResultHighScoreText"}, Pair{"NewBestBadge", "ResultTotalScoreText"},
        Pair{"SteerKnob", "SteerHintLeft"}, Pair{"SteerKnob", "SteerHintRight"}}) {
    EXPECT_TRUE(Apart(RectOf(p.a), RectOf(p.b))) << p.a << " over " << p.b;
  }
}

}  // namespace
