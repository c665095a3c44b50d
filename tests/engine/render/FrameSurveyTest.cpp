// The frame survey against whole redraws: a still frame draws nothing, a change redraws only its
// part to the same pixels, and opaque tiles cover the background only where they really meet.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FindObjectOfType.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/FrameSurvey.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/KeptCanvas.h"

namespace {

using engine::Canvas;
using engine::DrawCalls;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Rgba;

// Holds one scene for the tests that use it: a camera, a sprite named Car, and a canvas with a
// see-through panel, a rounded badge and a label. A test changes one of these through the pointers
// below and calls Frame, which steps the world, draws into the kept canvas and returns the
// rectangles that were redrawn. FirstDifferentRow then compares the kept canvas with a whole
// redraw.
class FrameSurveyTest : public testing_support::EngineFixture {
 protected:
  FrameSurveyTest() {
    world().CreateObject("MainCamera")->AddComponent<engine::Camera>()->backgroundColor =
        Rgba::Hex(0x203040);
    GameObject* sprite = world().CreateObject("Car");
    engine::Bitmap pixels(96, 48);
    for (int y = 0; y < 48; ++y) {
      // The colour changes with both x and y, so a sprite drawn at the wrong place or angle gives
      // different pixels. The largest values are 95 * 2 = 190 and 47 * 5 = 235, which still fit in
      // a byte.
      for (int x = 0; x < 96; ++x) pixels.Set(x, y, Rgba{uint8_t(x * 2), 200, uint8_t(y * 5), 255});
    }
    car = sprite->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Make("Car", std::move(pixels)));
    canvas = world().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Covers the canvas from edge to edge at alpha 120, so what lies behind still shows through,
    // and a change to this panel touches the far corner too.
    shade = Panel({0, 0, 1080, 1920}, Rgba{0, 0, 0, 120});
    badge = Panel({100, 100, 200, 120}, Rgba::Hex(0xE02020));
    badge->cornerRadius = 30;
    GameObject* label = world().CreateObject("Label", canvas);
    label->AddComponent<RectTransform>()->SetRect(100, 1500, 880, 100);
    text = label->AddComponent<engine::Text>("Get Key in 1 : 55");
  }

  Image* Panel(SDL_FRect rect, Rgba color) {
    GameObject* object = world().CreateObject("Panel", canvas);
    object->AddComponent<RectTransform>()->SetRect(rect.x, rect.y, rect.w, rect.h);
    Image* image = object->AddComponent<Image>();
    image->color = color;
    return image;
  }

  // Steps before drawing, so a change made by the test has gone through the world's update when
  // the canvas is drawn. An empty result means that nothing was redrawn.
  engine::FrameSurvey::Parts Frame() {
    Step();
    return canvases.Draw(world());
  }
  // Gives -1 when the kept canvas matches the whole redraw in each row.
  int FirstDifferentRow() const { return canvases.FirstDifferentRow(); }
  // SDL_PointInRect leaves out the right and bottom edges, so a part {0, 0, 10, 10} holds (9, 9)
  // but not (10, 10).
  static bool Redrawn(const engine::FrameSurvey::Parts& parts, SDL_Point point) {
    for (const SDL_Rect& part : parts) {
      if (SDL_PointInRect(&point, &part)) return true;
    }
    return false;
  }

  testing_support::KeptCanvas canvases;
  GameObject* canvas = nullptr;
  engine::SpriteRenderer* car = nullptr;
  Image* shade = nullptr;
  Image* badge = nullptr;
  engine::Text* text = nullptr;
};

// The changes run one after another on the same scene and are not undone, so each starts from what
// the earlier ones left: the badge stays hidden once hidden, and the shade's alpha goes 120, 110,
// 100, 90. Reordering the cases changes what later ones show.
TEST_F(FrameSurveyTest, AStillFrameDrawsNothingAndAChangeRedrawsItsPartToMatchAWholeRedraw) {
  ASSERT_FALSE(Frame().empty()) << "the first frame is drawn";
  EXPECT_EQ(FirstDifferentRow(), -1);
  EXPECT_TRUE(Frame().empty()) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void()> make;
    bool partial;  // the far corner, which nothing touches, is left alone
  };
  // The partial cases stay clear of the top right corner: the moved badge ends at x = 500, the
  // label starts at y = 1500, and the sprite is small and near the middle. The shade reaches that
  // corner, and the background shows through it there, so those cases expect it to be redrawn.
  const Change changes[] = {
      {"a panel moves",
       [&] { badge->gameObject().GetComponent<RectTransform>()->SetRect(300, 400, 200, 120); },
       true},
      {"a panel takes another colour", [&] { badge->color = Rgba::Hex(0x2040E0); }, true},
      {"a label's text changes", [&] { text->SetText("Get Key in 1 : 54"); }, true},
      {"a sprite is tinted",
       [&] {
         car->color = Rgba{255, 255, 255, 128};
       },
       true},
      {"a sprite turns",
       [&] { car->transform().localRotation = glm::angleAxis(0.5f, glm::vec3(0, 0, 1)); }, true},
      {"a panel is hidden", [&] { badge->gameObject().SetActive(false); }, true},
      {"a see-through panel over everything fades", [&] { shade->color.a -= 10; }, false},
      {"it fades again, its texture made anew", [&] { shade->color.a -= 10; }, false},
      {"and again", [&] { shade->color.a -= 10; }, false},
      {"the background changes",
       [&] { engine::FindObjectOfType<engine::Camera>()->backgroundColor = Rgba::Hex(0x102010); },
       false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    // Takes the parts from the first frame after the change, because the next one is expected to
    // be empty.
    const engine::FrameSurvey::Parts redrawn = Frame();
    ASSERT_FALSE(redrawn.empty());
    EXPECT_EQ(FirstDifferentRow(), -1);
    // The probe is the last column of the top row. Comparing both ways also catches a change that
    // should have redrawn everything but left this corner alone.
    EXPECT_EQ(!Redrawn(redrawn, {Canvas::kWidth - 1, 0}), change.partial);
    EXPECT_TRUE(Frame().empty()) << "and then it stands still";
  }
}

// The badge at the top and the label at the bottom change in one frame: each is redrawn
// apart, and the screen between them is left alone.
TEST_F(FrameSurveyTest, ChangesFarApartRedrawTheirOwnPartsOnly) {
  // Gets the first drawing of the scene out of the way, so the next frame's parts come from the
  // two changes alone.
  Frame();
  badge->color = Rgba::Hex(0x2040E0);
  text->SetText("Get Key in 1 : 54");
  const engine::FrameSurvey::Parts redrawn = Frame();
  EXPECT_EQ(FirstDifferentRow(), -1);
  // One part spanning both changes would also give the right pixels, so the count is checked as
  // well. The badge covers y 100 to 220 and the label 1500 to 1600, and the three probes below
  // fall in the one, in the other and between them.
  EXPECT_EQ(redrawn.size(), 2u);
  EXPECT_TRUE(Redrawn(redrawn, {150, 150}));
  EXPECT_TRUE(Redrawn(redrawn, {540, 1550}));
  EXPECT_FALSE(Redrawn(redrawn, {540, 900})) << "the middle of the screen did not change";
}

TEST_F(FrameSurveyTest, AfterForgettingTheKeptPixelsEverythingIsRedrawn) {
  Frame();
  // Nothing in the scene changes between the two frames, so without this call the second would be
  // empty, as in the still-frame test.
  canvases.survey().Forget();
  const engine::FrameSurvey::Parts redrawn = Frame();
  ASSERT_EQ(redrawn.size(), 1u);
  // With a single part, its area alone shows that it is as large as the canvas.
  EXPECT_EQ(redrawn[0].w * redrawn[0].h, Canvas::kWidth * Canvas::kHeight);
}

// Three opaque tiles stacked like the road, each overlapping the next by a fraction of a pixel,
// scroll by fractions of a pixel: they cover the canvas, and the kept canvas, drawn without its
// background, still matches a whole redraw. A gap between two tiles lets the background show.
TEST_F(FrameSurveyTest, OpaqueTilesThatMeetCoverTheBackgroundAndAGapLetsItShow) {
  // At 96 pixels a unit a tile is 12 units wide, wider than the canvas at 11.25, and 1839 / 96 =
  // 19.156 units high. Tiles set 19.15 apart therefore overlap by about 0.6 of a pixel.
  engine::Bitmap pixels(1152, 1839);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      // The casts wrap at 256 on purpose, giving a pattern in which a tile shifted by a pixel
      // shows up as different colours. Alpha stays at 255, since the tiles must be opaque to
      // cover.
      pixels.Set(x, y, Rgba{uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
    }
  }
  auto road = engine::Sprite::Make("Road", std::move(pixels));
  std::vector<engine::Transform*> tiles;
  for (int i = -1; i <= 1; ++i) {
    GameObject* tile = world().CreateObject("Tile");
    tile->transform().SetPosition({0.0f, 0.3f + 19.15f * float(i), 0.0f});
    // The order of -10 draws the tiles beneath sprites with a higher order.
    tile->AddComponent<engine::SpriteRenderer>(road, -10);
    tiles.push_back(&tile->transform());
  }
  const SDL_Rect all{0, 0, Canvas::kWidth, Canvas::kHeight};
  auto scroll = [&](float by) {
    // World y points up, so subtracting moves the tiles down the canvas.
    for (engine::Transform* tile : tiles) tile->SetPosition(tile->position() - glm::vec3(0, by, 0));
  };
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    // A scroll of 0.137 units is 13.152 pixels, so the seams fall on a different fraction of a
    // pixel in each frame.
    scroll(0.137f);
    Frame();
    EXPECT_TRUE(canvases.survey().Covered(all));
    EXPECT_EQ(FirstDifferentRow(), -1);
  }
  // Lowers the middle tile only, which opens the seam above it: 3 pixels less the 0.6 of overlap
  // leaves a gap of about 2.4. That seam is still on the canvas after six scrolls, near its top.
  tiles[1]->SetPosition(tiles[1]->position() - glm::vec3(0, 3.0f / 96.0f, 0));  // 3 px apart
  Frame();
  EXPECT_FALSE(canvases.survey().Covered(all));
  EXPECT_EQ(FirstDifferentRow(), -1);
}

// What the covering takes from each kind of call, drawn straight through DrawCalls.
TEST(FrameSurveyCover, OnlyCallsThatReplaceThePixelsUnderThemCover) {
  // The software renderer draws into this surface, so the test needs no window and no engine
  // fixture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 100, 100);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  // The blend mode is kept by the texture between calls, so it is set before each copy. A null
  // source takes the whole texture, stretched over the target rectangle.
  auto copy = [&](SDL_BlendMode mode, SDL_FRect at) {
    SDL_SetTextureBlendMode(texture, mode);
    DrawCalls::Copy(sdl, texture, nullptr, &at);
  };
  // A fill has no texture and takes its blend mode from the renderer instead.
  auto fill = [&](SDL_BlendMode mode, SDL_FRect at) {
    SDL_SetRenderDrawBlendMode(sdl, mode);
    DrawCalls::FillRect(sdl, &at);
  };
  struct Case {
    const char* what;
    std::function<void()> draw;
    SDL_Rect part;
    bool covered;
  };
  const Case cases[] = {
      {"an unblended copy, inside it",
       [&] {
         // The edge at 10.4 counts from pixel 10, so this copy covers pixels 10 to 109 each way.
         // The next three cases test that limit: exactly that square, one column past it and one
         // column before it.
         copy(SDL_BLENDMODE_NONE, {10.4f, 10.4f, 100, 100});
       },
       {20, 20, 80, 80},
       true},
      {"from its first whole pixel",
       [&] {
         copy(SDL_BLENDMODE_NONE, {10.4f, 10.4f, 100, 100});
       },
       {10, 10, 100, 100},
       true},
      {"a pixel past it",
       [&] {
         copy(SDL_BLENDMODE_NONE, {10.4f, 10.4f, 100, 100});
       },
       {10, 10, 101, 100},
       false},
      {"a pixel before it",
       [&] {
         copy(SDL_BLENDMODE_NONE, {10.4f, 10.4f, 100, 100});
       },
       {9, 10, 100, 100},
       false},
      {"a blended copy",
       [&] {
         copy(SDL_BLENDMODE_BLEND, {0, 0, 200, 200});
       },
       {20, 20, 80, 80},
       false},
      {"a turned copy",
       [&] {
         // Unblended like the covering copies, so the turn is what stops this one from covering.
         SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
         const SDL_FRect at{0, 0, 200, 200};
         DrawCalls::CopyEx(sdl, texture, nullptr, &at, 10.0, nullptr, SDL_FLIP_NONE);
       },
       {20, 20, 80, 80},
       false},
      {"an unblended fill",
       [&] {
         fill(SDL_BLENDMODE_NONE, {0, 0, 200, 200});
       },
       {20, 20, 80, 80},
       true},
      {"a blended fill",
       [&] {
         fill(SDL_BLENDMODE_BLEND, {0, 0, 200, 200});
       },
       {20, 20, 80, 80},
       false},
      {"a clear, which is the background itself",
       [&] { DrawCalls::Clear(sdl); },
       {20, 20, 80, 80},
       false},
      {"two copies side by side, the part across both",
       [&] {
         // The first copy ends where the second begins, at x = 100. Neither holds the part from 50
         // to 150 alone, so the survey has to join them.
         copy(SDL_BLENDMODE_NONE, {0, 0, 100, 100});
         copy(SDL_BLENDMODE_NONE, {100, 0, 100, 100});
       },
       {50, 10, 100, 50},
       true},
      {"two copies a pixel apart",
       [&] {
         // Column 100 is left bare, and it lies inside the part from 50 to 150.
         copy(SDL_BLENDMODE_NONE, {0, 0, 100, 100});
         copy(SDL_BLENDMODE_NONE, {101, 0, 100, 100});
       },
       {50, 10, 100, 50},
       false},
      {"a blended copy over an unblended one still lets it cover",
       [&] {
         copy(SDL_BLENDMODE_NONE, {0, 0, 200, 200});
         copy(SDL_BLENDMODE_BLEND, {50, 50, 20, 20});
       },
       {20, 20, 80, 80},
       true},
  };
  // One survey serves all the cases, so Begin has to drop what the previous case covered. The
  // blended fill shows it: it expects no cover right after an unblended fill of the same area.
  engine::FrameSurvey survey(400, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    survey.Begin();
    // The survey is not handed to the drawing code. It learns of the calls because they go through
    // DrawCalls between Begin and End.
    c.draw();
    survey.End();
    EXPECT_EQ(survey.Covered(c.part), c.covered);
  }
  // The texture goes before the renderer that made it, and the surface last, because the renderer
  // draws into it.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
