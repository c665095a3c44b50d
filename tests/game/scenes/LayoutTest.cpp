// Every screen's layout from the built scenes: labels that read and fit with their margins, the
// controls notice, the high-score rows at their widest, and what is shown together lying apart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/HouseAdViews.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/TitleArt.h"
#include "game/core/DeviceHint.h"
#include "game/core/GameConfig.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/menu/ControlsPanel.h"
#include "game/menu/HighScoresPanel.h"
#include "game/state/HighScoreTable.h"
#include "support/GameFixture.h"

namespace {

// Capitals of 29 canvas pixels: 14 px in the default 540x960 window.
constexpr int kSmallestReadable = 40;
// Between a button's label and its edge, so that no caption touches its frame.
constexpr float kButtonMargin = 16.0f;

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
  // The control whose face a label lies on; a shade that only stops the pointer is none.
  static const engine::Button* ButtonOf(const engine::GameObject& label) {
    for (const engine::Transform* t = &label.transform(); t; t = t->parent()) {
      auto* button = t->gameObject().GetComponent<engine::Button>();
      if (button && button->focusable) return button;
    }
    return nullptr;
  }
  // How far a rounded face's side lies inside its rect at a distance `from` its top or bottom.
  static float CornerInset(float radius, float from) {
    const float dy = radius - from;
    return dy > 0.0f ? radius - std::sqrt(radius * radius - dy * dy) : 0.0f;
  }
  // The lines a label shows at this width: wrapped between words, a word too long standing alone.
  std::vector<std::string> LinesOf(const engine::Text& label, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(label.text());
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
      std::istringstream words(paragraph);
      std::string line;
      for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (label.wrap && !line.empty() &&
            fonts_.Measure(longer, label.fontSize, label.bold) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = longer;
        }
      }
      lines.push_back(line);
    }
    return lines;
  }
  // A label on a button, its widest line placed as the label aligns it, keeps its distance
  // from the button's sides, rounded corners and all, over the height of its lines. (Above and
  // below, the lines' own height leaves room round capitals already.) A lone mark, "+" or "?",
  // is an icon drawn in type and fills its round chip.
  void ExpectClearOfItsButton(engine::Text& label) {
    const engine::Button* button = ButtonOf(label.gameObject());
    auto* labelRect = label.gameObject().GetComponent<engine::RectTransform>();
    if (!button || !labelRect || label.text().size() < 2) return;
    const SDL_FRect rect = labelRect->Rect();
    const SDL_FRect face = button->gameObject().GetComponent<engine::RectTransform>()->Rect();
    const std::vector<std::string> lines = LinesOf(label, rect.w);
    float width = 0.0f;
    for (const std::string& line : lines) {
      width = std::max(width, float(fonts_.Measure(line, label.fontSize, label.bold)));
    }
    float left = rect.x;
    if (label.alignment == engine::Text::HAlign::kCenter) left += (rect.w - width) / 2;
    if (label.alignment == engine::Text::HAlign::kRight) left += rect.w - width;
    const float height = float(lines.size() * label.fontSize);
    const float top = rect.y + (rect.h - height) / 2;
    float radius = 0.0f;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
      radius = std::min({image->cornerRadius, face.w / 2, face.h / 2});
    }
    const float inset = std::max(CornerInset(radius, top - face.y),
                                 CornerInset(radius, face.y + face.h - (top + height)));
    const std::string where = PathOf(label.gameObject()) + " '" + label.text() + "'";
    EXPECT_GE(left - (face.x + inset), kButtonMargin) << where << " left";
    EXPECT_GE(face.x + face.w - inset - (left + width), kButtonMargin) << where << " right";
  }
  void ExpectLabelLaidOut(engine::Text& label) {
    ExpectReadableAndFitting(label);
    ExpectClearOfItsButton(label);
  }
  void ExpectEveryLabelReadable() {
    for (const auto& object : world().objects()) {
      auto* label = object->GetComponent<engine::Text>();
      if (!label) continue;
      ExpectLabelLaidOut(*label);
      // A prompt for each device must fit as well as the text it opened with.
      if (auto* hint = object->GetComponent<game::DeviceHint>()) {
        const std::string shown = label->text();
        for (const std::string& text : {hint->pointer, hint->keys, hint->pad}) {
          label->SetText(text);
          ExpectLabelLaidOut(*label);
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
  // The walk covers the whole world, so the labels of the scene loaded last are measured again
  // beside those of the ads.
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

// Every panel with every part it may show at once: each row and control lies on the screen and
// clear of the banner's strip along the bottom, which may be up under any of them. Only
// backdrops span the whole screen, under the banner by design.
TEST_F(LayoutTest, EveryPanelLiesOnScreenAndClearOfTheBanner) {
  engine::HouseAdService houseAds(game::GameConfig::Current().HouseAds());
  houseAds.Initialize("game", false);
  houseAds.ShowBanner(engine::AdService::kBanner);
  StepSeconds(1.1);
  const SDL_FRect banner = RectOf("AdBanner");
  ASSERT_GT(banner.h, 0.0f);
  const SDL_FRect screen = engine::Canvas::FullRect();
  for (const char* scene : {game::scene::Main, game::scene::Play}) {
    SCOPED_TRACE(scene);
    LoadScene(scene);
    Step();
    std::vector<engine::GameObject*> panels;
    for (const auto& object : world().objects()) {
      if (object->GetComponent<engine::FocusScope>()) panels.push_back(object.get());
    }
    ASSERT_GT(panels.size(), 3u);
    for (engine::GameObject* panel : panels) {
      for (engine::Transform* t = &panel->transform(); t; t = t->parent()) {
        t->gameObject().SetActive(true);
      }
      std::vector<engine::GameObject*> parts{panel};
      for (size_t i = 0; i < parts.size(); ++i) {
        engine::GameObject* part = parts[i];
        part->SetActive(true);
        for (engine::Transform* child : part->transform().children()) {
          parts.push_back(&child->gameObject());
        }
        auto* rect = part->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const SDL_FRect r = rect->Rect();
        if (r.x == screen.x && r.y == screen.y && r.w == screen.w && r.h == screen.h) continue;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w && r.y + r.h <= screen.h)
            << PathOf(*part) << " off the screen";
        EXPECT_TRUE(Apart(r, banner)) << PathOf(*part) << " under the banner";
      }
    }
  }
}

// The garage's pickup rows, laid out from the pickups' table: one under the other, none over
// another nor under the banner at the foot of the screen.
TEST_F(LayoutTest, PickupRowsLieApartAndAboveTheBanner) {
  LoadScene(game::scene::Main);
  Step();
  constexpr float kBannerTop = 1920.0f - engine::HouseAdViews::kBannerHeight;
  std::vector<SDL_FRect> rows;
  for (const game::PickupKind& kind : game::PickupTable::All()) {
    if (kind.garageRow < 0) continue;
    const SDL_FRect row = RectOf(std::string(kind.stored) + "Row");
    EXPECT_LE(row.y + row.h, kBannerTop) << kind.stored << " lies under the banner";
    for (const SDL_FRect& other : rows) EXPECT_TRUE(Apart(row, other)) << kind.stored;
    rows.push_back(row);
  }
  EXPECT_FALSE(rows.empty());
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
       {Pair{"RefreshText", "InstructionsDesText"}, Pair{"RefreshText", "LetsGo"},
        Pair{"Drone1Stats", game::menu::PurchaseOrSelectDrone},
        Pair{"Drone1Stats", "CodexContainerStage"}, Pair{"NextReward", "RewardInNext"},
        Pair{"NextReward", game::menu::BackToMain}}) {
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

// The hero car of the menu's backdrop shows between the title and PLAY: no button above PLAY
// stands over it (PLAY and the rows under it stand on its rear by design).
TEST_F(LayoutTest, TheButtonsAbovePlayLeaveTheCarOnShowClear) {
  LoadScene(game::scene::Main);
  Step();
  const SDL_FRect car = game::TitleArt::HeroCar(), play = RectOf(game::menu::OnPlayPressed);
  ASSERT_LT(car.y, play.y);
  int above = 0;
  for (const auto& object : world().objects()) {
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !button->focusable || !object->activeInHierarchy()) continue;
    const SDL_FRect r = object->GetComponent<engine::RectTransform>()->Rect();
    if (r.y + r.h > play.y) continue;
    ++above;
    EXPECT_TRUE(Apart(r, car)) << PathOf(*object) << " over the car";
  }
  EXPECT_GT(above, 2);
}

// Ten runs with the widest numbers a row can hold, and the longest reason a table is refused:
// every row on the screen, inside the card, none over another or over DONE.
TEST_F(LayoutTest, TheHighScoresHoldTenOfTheWidestRuns) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("varrowdeck-layout-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  game::HighScoreTable::folder = folder;
  game::HighScoreTable table;
  for (size_t i = 0; i < game::HighScoreTable::kKept; ++i) {
    table.Insert({2147483647, 2147483647, 2147483647, 8, "2027/12/28 23:58:59"}, "");
  }
  ASSERT_TRUE(table.Save());
  LoadScene(game::scene::Main);
  Step();
  auto* panel = engine::FindObjectOfType<game::HighScoresPanel>();
  panel->OpenHighScores();
  Step();
  ExpectEveryLabelReadable();
  const SDL_FRect screen{0, 0, 1080, 1920}, card = RectOf("HighScoresCard");
  std::vector<std::string> rows;
  for (size_t i = 0; i < game::HighScoreTable::kKept; ++i) {
    rows.push_back(std::string(game::menu::WatchHighScore) + std::to_string(i));
    ASSERT_NE(engine::Find(rows.back()), nullptr) << rows.back() << " shown";
  }
  rows.push_back(game::menu::CloseHighScores);
  for (size_t i = 0; i < rows.size(); ++i) {
    const SDL_FRect r = RectOf(rows[i]);
    for (const SDL_FRect& around : {screen, card}) {
      EXPECT_TRUE(r.x >= around.x && r.y >= around.y && r.x + r.w <= around.x + around.w &&
                  r.y + r.h <= around.y + around.h)
          << rows[i] << " outside";
    }
    for (size_t j = 0; j < i; ++j) {
      EXPECT_TRUE(Apart(r, RectOf(rows[j]))) << rows[i] << " over " << rows[j];
    }
  }
  std::ofstream(game::HighScoreTable::Path()) << "varrowdeck high scores\nformat 99\n";
  panel->OpenHighScores();
  ASSERT_NE(panel->Notice->text().find("another version"), std::string::npos);
  ExpectReadableAndFitting(*panel->Notice);
  game::HighScoreTable::folder.clear();
  fs::remove_all(folder);
}

}  // namespace
