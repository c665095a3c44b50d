// The renderer's pixels and lifetime: sprites under the camera, turns and mirrors, drawing order,
// image fills, the UI without a camera, the caches, missing fonts and screenshots that fail.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::Bitmap;
using engine::Camera;
using engine::Canvas;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Rgba;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Text;

// Each pair of these colours differs in some channel by far more than the 3 steps Near allows.
// Green and the background differ in the green channel alone, 0xC0 against 0x30.
constexpr Rgba kBackground = Rgba::Hex(0x203040);
constexpr Rgba kRed = Rgba::Hex(0xE02020);
constexpr Rgba kBlue = Rgba::Hex(0x2040E0);
constexpr Rgba kGreen = Rgba::Hex(0x20C040);
// The middle of the 1080 by 1920 canvas, where the world's origin lands while the camera stays at
// its starting place.
constexpr glm::vec2 kCentre{540, 960};

// One flat colour lets a test probe anywhere inside the sprite. The default 96 by 96 pixels make a
// sprite of one unit, and the pivot is a fraction of its size, with {0.5, 0.5} as the middle.
std::shared_ptr<Sprite> Solid(Rgba color, int w = 96, int h = 96, glm::vec2 pivot = {0.5f, 0.5f}) {
  Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) bitmap.Set(x, y, color);
  }
  return Sprite::Make("Solid", std::move(bitmap), Sprite::kDefaultPixelsPerUnit, pivot);
}

// Text tests use this to skip on a machine that lacks either the regular or the bold font.
bool FontsInstalled() {
  return std::filesystem::exists(engine::FontCache::kRegularPath) &&
         std::filesystem::exists(engine::FontCache::kBoldPath);
}

// std::to_string turns the byte channels into numbers, where streaming them directly would print
// them as characters.
std::string Describe(Rgba c) {
  return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
         "," + std::to_string(c.a) + ")";
}

// Linear filtering may shift an interior pixel by a step or so.
::testing::AssertionResult Near(Rgba actual, Rgba expected) {
  // Taking ints keeps the subtraction signed, so 0 against 3 gives 3 and does not wrap as bytes
  // would.
  auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
  // Alpha is left out of the comparison and shows up only in the failure text.
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

// A headless engine drawing into a canvas-sized surface through the software renderer.
class RendererTest : public testing_support::EngineFixture {
 protected:
  // Builds from the bottom up: the surface, the SDL renderer that draws into it, then the engine's
  // renderer on top of that.
  RendererTest() {
    // Pixel reads this format as one 32-bit value per pixel, so a change here has to be matched
    // there.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<engine::Renderer>(sdl_);
    camera_ = world().CreateObject("MainCamera")->AddComponent<Camera>();
    camera_->backgroundColor = kBackground;
  }
  ~RendererTest() override {
    // Tears down in the reverse order, since the engine's renderer uses sdl_, which in turn draws
    // into surface_. The reset does nothing when a test has already dropped the renderer.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  // Draws the world as it stands, without stepping it. A test that needs an update first calls
  // Step itself.
  void Draw() { renderer_->Render(world()); }

  // Reads straight from the surface's memory, so the point must lie on the canvas: x from 0 to
  // 1079 and y from 0 to 1919. Fractions are cut off, so (10.9, 5) reads column 10.
  Rgba Pixel(glm::vec2 at) const {
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before it is read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  // The smallest box around every pixel in the region that is not background.
  SDL_Rect InkBounds(SDL_Rect region) const {
    // The minimums start high and the maximums low, so the first ink pixel sets all four. If x1 is
    // still -1 at the end, no ink was found and the box is empty.
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = region.y; y < region.y + region.h; ++y) {
      for (int x = region.x; x < region.x + region.w; ++x) {
        // An exact match, unlike Near, so faint smoothed edges and half-transparent shadows count
        // as ink.
        if (Pixel({x, y}) == Rgba{kBackground.r, kBackground.g, kBackground.b, 255}) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    // Both ends belong to the box, hence the + 1: ink in columns 110 to 119 is 10 wide.
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

  // Places a one-unit square, 96 canvas pixels a side at orthographic size 10. Each call makes a
  // new Sprite, even for the same colour.
  SpriteRenderer* AddSprite(Rgba color, glm::vec2 at = {0, 0}, int order = 0) {
    GameObject* object = world().CreateObject("Sprite");
    object->transform().localPosition = glm::vec3(at, 0.0f);
    return object->AddComponent<SpriteRenderer>(Solid(color), order);
  }

  GameObject* AddCanvas(int order = 0) {
    GameObject* object = world().CreateObject("Canvas");
    object->AddComponent<Canvas>()->sortingOrder = order;
    return object;
  }

  template <class T>
  T* AddElement(GameObject* parent, SDL_FRect rect) {
    // The rectangle is measured from the parent's top left corner: {50, 50, 100, 100} inside a
    // panel at (500, 500) starts at (550, 550).
    GameObject* object = world().CreateObject("Element", parent);
    object->AddComponent<RectTransform>()->SetRect(rect.x, rect.y, rect.w, rect.h);
    return object->AddComponent<T>();
  }

  Image* AddPanel(GameObject* parent, SDL_FRect rect, Rgba color) {
    Image* image = AddElement<Image>(parent, rect);
    image->color = color;
    return image;
  }

  // The fixture frees the surface and the SDL renderer by hand in its destructor. The camera was
  // made by the world and is not freed here.
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  Camera* camera_ = nullptr;
};

// [SECTION] world sprites

TEST_F(RendererTest, SpritesLandWhereTheCameraLooks) {
  struct Case {
    const char* name;
    glm::vec2 camera;
    float orthographicSize;
    glm::vec2 sprite;
    glm::vec2 expected;  // canvas point of the sprite's centre
    float halfSide;      // canvas half side of the 1-unit sprite
  };
  // The orthographic size is half the view's height in units, so 960 pixels span 10 units and one
  // unit is 96 pixels. A sprite at x = 2 lands 192 pixels right of the centre. At size 5 a unit is
  // 192 pixels, so x = 1 lands on the same point and the half side doubles to 96.
  const Case cases[] = {
      {"origin at centre", {0, 0}, 10, {0, 0}, kCentre, 48},
      {"x to the right", {0, 0}, 10, {2, 0}, {540 + 192, 960}, 48},
      {"y up is canvas up", {0, 0}, 10, {0, 5}, {540, 960 - 480}, 48},
      {"camera is the centre", {3, -4}, 10, {3, -4}, kCentre, 48},
      {"camera moved right", {3, 0}, 10, {0, 0}, {540 - 288, 960}, 48},
      {"zoomed in", {0, 0}, 5, {1, 0}, {540 + 192, 960}, 96},
  };
  // One sprite serves all the cases, because each case sets the camera's place, its size and the
  // sprite's place afresh.
  SpriteRenderer* sprite = AddSprite(kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_->transform().localPosition = glm::vec3(c.camera, -10.0f);
    camera_->orthographicSize = c.orthographicSize;
    sprite->transform().localPosition = glm::vec3(c.sprite, 0.0f);
    Draw();
    // Stays 4 pixels clear of the edge on both sides, so filtering along the border cannot decide
    // the result.
    float inside = c.halfSide - 4, outside = c.halfSide + 4;
    EXPECT_TRUE(Near(Pixel(c.expected), kRed));
    // Probes near the upper right corner, since canvas y grows downwards. Together with the two
    // probes outside, this pins down the size as well as the place.
    EXPECT_TRUE(Near(Pixel(c.expected + glm::vec2(inside, -inside)), kRed));
    EXPECT_TRUE(Near(Pixel(c.expected + glm::vec2(outside, 0)), kBackground));
    EXPECT_TRUE(Near(Pixel(c.expected + glm::vec2(0, -outside)), kBackground));
  }
}

TEST_F(RendererTest, TurnsAndMirrorsAboutThePivot) {
  // Two units long, half a unit thick, held at its left end.
  GameObject* object = world().CreateObject("Bar");
  // Unturned, the bar covers x 540 to 732 and y 936 to 984. With the pivot at its left end, a turn
  // or a mirror swings the whole bar to another side, which a centred bar would hardly show.
  auto* bar = object->AddComponent<SpriteRenderer>(Solid(kRed, 192, 48, {0.0f, 0.5f}));
  struct Case {
    const char* name;
    std::function<void()> pose;
    glm::vec2 covered;
    glm::vec2 empty;
  };
  // For the quarter turns and the mirrors, the empty point is the covered one reflected through
  // the pivot, so a turn the wrong way fails both checks. With the scale doubled the bar is 384
  // pixels long, so 350 is inside and 400 outside. With its size set to one unit square it ends at
  // 96, though its own length would reach 192.
  const Case cases[] = {
      {"unturned", [] {}, {540 + 150, 960}, {540 - 150, 960}},
      {"a quarter turn counter-clockwise points up",
       [&] { object->transform().SetAngleZ(90); },
       {540, 960 - 150},
       {540, 960 + 150}},
      {"a quarter turn clockwise points down",
       [&] { object->transform().SetAngleZ(-90); },
       {540, 960 + 150},
       {540, 960 - 150}},
      {"negative x scale points left",
       [&] { object->transform().localScale.x = -1; },
       {540 - 150, 960},
       {540 + 150, 960}},
      {"flipX points left", [&] { bar->flipX = true; }, {540 - 150, 960}, {540 + 150, 960}},
      {"mirrored, then turned a quarter counter-clockwise, points down",
       [&] {
         // The mirror applies before the turn: the bar first points left, and a quarter turn
         // counter-clockwise then brings left round to down. In the other order it would point up.
         bar->flipX = true;
         object->transform().SetAngleZ(90);
       },
       {540, 960 + 150},
       {540, 960 - 150}},
      {"turned 45 degrees",
       [&] { object->transform().SetAngleZ(45); },
       {540 + 100, 960 - 100},
       {540 + 100, 960 + 100}},
      {"scale doubles the length",
       [&] {
         object->transform().localScale = {2, 1, 1};
       },
       {540 + 350, 960},
       {540 + 400, 960}},
      {"size overrides the sprite's own",
       [&] { bar->size = glm::vec2(1, 1); },
       {540 + 80, 960 - 40},
       {540 + 150, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what any earlier pose may have changed, so the cases do not build on one another.
    object->transform().SetAngleZ(0);
    object->transform().localScale = glm::vec3(1);
    bar->flipX = false;
    // Clears the override, so the sprite's own size counts again.
    bar->size.reset();
    c.pose();
    Draw();
    EXPECT_TRUE(Near(Pixel(c.covered), kRed));
    EXPECT_TRUE(Near(Pixel(c.empty), kBackground));
  }
}

TEST_F(RendererTest, SortingOrderDecidesWhatIsOnTopThenCreationOrder) {
  // Red is made first but has the higher order, so creation order alone would put blue on top.
  SpriteRenderer* red = AddSprite(kRed, {0, 0}, 1);
  SpriteRenderer* blue = AddSprite(kBlue, {0, 0}, 0);
  Draw();
  EXPECT_TRUE(Near(Pixel(kCentre), kRed));

  blue->sortingOrder = 2;
  Draw();
  EXPECT_TRUE(Near(Pixel(kCentre), kBlue));

  red->sortingOrder = 2;  // a tie: the one made later is drawn later
  Draw();
  EXPECT_TRUE(Near(Pixel(kCentre), kBlue));

  // Enough ties that an unstable sort would shuffle them.
  for (int i = 0; i < 40; ++i) AddSprite(i < 39 ? kRed : kGreen, {0, 0}, 2);
  // By now 42 sprites share order 2 at the same spot, and the single green one was made last. Any
  // other order among the ties would most likely leave red or blue on top.
  Draw();
  EXPECT_TRUE(Near(Pixel(kCentre), kGreen));
}

// Each case hides a fresh red sprite in a different way, and the centre must then show the
// background.
TEST_F(RendererTest, HiddenSpritesDrawNothing) {
  struct Case {
    const char* name;
    std::function<void(SpriteRenderer&)> hide;
  };
  const Case cases[] = {
      {"inactive object", [](SpriteRenderer& s) { s.gameObject().SetActive(false); }},
      {"inactive parent",
       [this](SpriteRenderer& s) {
         GameObject* parent = world().CreateObject("Parent");
         s.transform().SetParent(&parent->transform());
         parent->SetActive(false);
       }},
      {"disabled renderer", [](SpriteRenderer& s) { s.SetEnabled(false); }},
      {"destroyed object", [this](SpriteRenderer& s) { world().Destroy(&s.gameObject()); }},
      {"no sprite", [](SpriteRenderer& s) { s.sprite = nullptr; }},
      {"fully transparent tint", [](SpriteRenderer& s) { s.color.a = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* sprite = AddSprite(kRed);
    // One case destroys the object, so the clean-up below goes through a Ref and not through the
    // sprite pointer, which may be dead after the step.
    engine::Ref<GameObject> object(&sprite->gameObject());
    c.hide(*sprite);
    // Lets a requested destruction take effect before the frame is drawn.
    Step();
    Draw();
    EXPECT_TRUE(Near(Pixel(kCentre), kBackground));
    // Removes this case's sprite, so the next one starts with an empty centre.
    world().DestroyImmediate(object.get());
  }
}

TEST_F(RendererTest, WithoutAnActiveCameraTheWorldIsNotDrawnButTheUiIs) {
  AddSprite(kRed);
  AddPanel(AddCanvas(), {0, 0, 100, 100}, kGreen);
  camera_->gameObject().SetActive(false);
  Draw();
  // Black and not kBackground: the background colour belongs to the camera, and no camera is
  // active.
  EXPECT_TRUE(Near(Pixel(kCentre), Rgba::Hex(0x000000)));
  EXPECT_TRUE(Near(Pixel({50, 50}), kGreen));
}

TEST_F(RendererTest, SpritePixelsAreMadeOnceAndOnlyWhenDrawn) {
  int made = 0;
  // The sprite is given a function instead of pixels, and the counter records how often that
  // function runs.
  auto sprite = Sprite::Make("Counted", [&made] {
    ++made;
    Bitmap bitmap(8, 8);
    bitmap.Set(0, 0, kRed);
    return bitmap;
  });
  world().CreateObject("Lazy")->AddComponent<SpriteRenderer>(sprite);
  // Stepping the world must not ask for the pixels, even though the sprite is already in the
  // scene.
  Step(3);
  EXPECT_EQ(made, 0);
  Draw();
  // The second frame has to reuse what the first one made, so the count stays at 1.
  Draw();
  EXPECT_EQ(made, 1);
}

// [SECTION] UI

TEST_F(RendererTest, ImageFillCutsFromTheLeftOrFromTheBottom) {
  // The probes sit on either side of each cut. Half from the left fills x 100 to 300, so 290 is
  // green and 310 is not. Half from the bottom fills y 250 to 300, so 260 is green and 240 is not.
  struct Case {
    const char* name;
    Image::FillMethod method;
    float amount;
    std::vector<glm::vec2> filled;
    std::vector<glm::vec2> empty;
  };
  // The panel covers (100, 200)-(500, 300).
  const Case cases[] = {
      {"full", Image::FillMethod::kHorizontal, 1.0f, {{110, 250}, {490, 250}}, {{510, 250}}},
      {"half from the left",
       Image::FillMethod::kHorizontal,
       0.5f,
       {{110, 250}, {290, 290}},
       {{310, 250}, {490, 210}}},
      {"half from the bottom",
       Image::FillMethod::kVertical,
       0.5f,
       {{110, 290}, {490, 260}},
       {{110, 240}, {490, 210}}},
      {"nothing", Image::FillMethod::kHorizontal, 0.0f, {}, {{110, 250}, {105, 205}}},
      {"beyond full is full", Image::FillMethod::kHorizontal, 3.0f, {{490, 250}}, {{510, 250}}},
  };
  Image* bar = AddPanel(AddCanvas(), {100, 200, 400, 100}, kGreen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->fillMethod = c.method;
    // An amount of 3 must stop at the panel's own right edge, x = 500, so the probe at 510 stays
    // background.
    bar->fillAmount = c.amount;
    Draw();
    for (glm::vec2 p : c.filled) EXPECT_TRUE(Near(Pixel(p), kGreen)) << p.x << "," << p.y;
    for (glm::vec2 p : c.empty) EXPECT_TRUE(Near(Pixel(p), kBackground)) << p.x << "," << p.y;
  }
}

TEST_F(RendererTest, ImageSpritesFillAndKeepTheirAspect) {
  GameObject* canvas = AddCanvas();
  // Left half red, right half blue, twice as wide as high.
  Bitmap bitmap(192, 96);
  for (int y = 0; y < 96; ++y) {
    // Two colours show which part of the picture lands where, which a single colour could not.
    for (int x = 0; x < 192; ++x) bitmap.Set(x, y, x < 96 ? kRed : kBlue);
  }
  Image* image = AddElement<Image>(canvas, {100, 100, 400, 400});
  image->sprite = Sprite::Make("Halves", std::move(bitmap));

  // Without preserveAspect the picture fills the whole 400 by 400 square, so points near its top
  // and bottom are coloured.
  Draw();
  EXPECT_TRUE(Near(Pixel({150, 120}), kRed));  // stretched over the whole square
  EXPECT_TRUE(Near(Pixel({450, 480}), kBlue));

  // The picture is twice as wide as high, so it shrinks to y 200 to 400 inside the square, which
  // leaves (300, 150) bare.
  image->preserveAspect = true;  // 400 x 200, centred
  Draw();
  EXPECT_TRUE(Near(Pixel({300, 150}), kBackground));
  EXPECT_TRUE(Near(Pixel({150, 300}), kRed));
  EXPECT_TRUE(Near(Pixel({450, 300}), kBlue));

  // A quarter of 400 leaves x 100 to 200. At 190 the cut picture is still in its red half, whereas
  // the whole picture squeezed into that width would already be blue there.
  image->fillAmount = 0.25f;  // the left quarter of the picture, not a squeezed whole
  Draw();
  EXPECT_TRUE(Near(Pixel({190, 300}), kRed));
  EXPECT_TRUE(Near(Pixel({260, 300}), kBackground));
}

TEST_F(RendererTest, RoundedPanelsLeaveTheirCornersOut) {
  Image* panel = AddPanel(AddCanvas(), {100, 100, 400, 200}, kGreen);
  // The top left curve is centred on (140, 140). The point (102, 102) lies about 54 pixels from
  // it, outside the radius of 40, while (130, 130) is about 14 away. The points (150, 102) and
  // (102, 200) lie on the straight stretches of the edges.
  panel->cornerRadius = 40;
  Draw();
  EXPECT_TRUE(Near(Pixel({102, 102}), kBackground));
  EXPECT_TRUE(Near(Pixel({497, 297}), kBackground));
  EXPECT_TRUE(Near(Pixel({150, 102}), kGreen));
  EXPECT_TRUE(Near(Pixel({102, 200}), kGreen));
  EXPECT_TRUE(Near(Pixel({130, 130}), kGreen));  // inside the corner's curve
}

TEST_F(RendererTest, UiDrawsOverTheWorldByCanvasOrderAndHierarchy) {
  // An order of 1000 ranks the sprite among other sprites and must not lift it over the UI.
  AddSprite(kRed, {0, 0}, 1000);
  // The front canvas is made first, so only its sorting order can put it on top.
  GameObject* front = AddCanvas(5);
  GameObject* back = AddCanvas(1);
  AddPanel(back, {440, 860, 200, 200}, kBlue);
  Image* parent = AddPanel(front, {500, 500, 200, 200}, kBlue);
  AddPanel(&parent->gameObject(), {50, 50, 100, 100}, kGreen);  // child, relative to its parent
  // The strip ends at x = 540, just short of the centre pixel, so kCentre shows the back panel
  // while (500, 960) shows the strip.
  AddPanel(front, {0, 940, 540, 40}, kGreen);
  Draw();
  EXPECT_TRUE(Near(Pixel(kCentre), kBlue));      // any canvas covers the world
  EXPECT_TRUE(Near(Pixel({510, 510}), kBlue));   // parent outside its child
  EXPECT_TRUE(Near(Pixel({600, 600}), kGreen));  // child over parent
  EXPECT_TRUE(Near(Pixel({500, 960}), kGreen));  // higher canvas over lower
  EXPECT_TRUE(Near(Pixel({600, 960}), kBlue));

  parent->gameObject().SetActive(false);  // hides its children too
  Draw();
  EXPECT_TRUE(Near(Pixel({600, 600}), kBackground));

  parent->gameObject().SetActive(true);
  // Disabling the image component leaves its object active, so the child panel is still drawn,
  // unlike when the whole object is set inactive above.
  parent->SetEnabled(false);  // only the disabled image goes
  Draw();
  EXPECT_TRUE(Near(Pixel({510, 510}), kBackground));
  EXPECT_TRUE(Near(Pixel({600, 600}), kGreen));

  // Disabling the canvas takes away everything on it, and the back panel that the strip had hidden
  // shows at (500, 960).
  front->GetComponent<Canvas>()->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(Pixel({600, 600}), kBackground));
  EXPECT_TRUE(Near(Pixel({500, 960}), kBlue));
}

// Adds a label helper and a font check for the tests that need real glyphs.
class TextTest : public RendererTest {
 protected:
  // A skip during SetUp keeps the test's body from running, so the TextTest cases need no check of
  // their own.
  void SetUp() override {
    if (!FontsInstalled()) GTEST_SKIP() << "DejaVu fonts are not installed";
  }
  // Each label gets a canvas of its own, so its rectangle is measured from the canvas's top left
  // corner.
  Text* AddText(SDL_FRect rect, std::string text) {
    Text* label = AddElement<Text>(AddCanvas(), rect);
    label->SetText(std::move(text));
    label->fontSize = 40;
    return label;
  }
  // The part of the screen searched for ink. The labels in these tests end at y = 900 or above, so
  // the search can leave out the lower half.
  static constexpr SDL_Rect kTopHalf{0, 0, Canvas::kWidth, 960};
};

TEST_F(TextTest, InkStaysInsideTheRectWhereTheAlignmentPutsIt) {
  struct Case {
    const char* name;
    Text::HAlign h;
    Text::VAlign v;
    // Judges the box around the ink, not the exact glyph pixels, so small differences in how the
    // font is drawn do not matter.
    std::function<bool(const SDL_Rect&)> placed;
  };
  // The label's rect is (100, 100)-(900, 500), much larger than the word.
  const Case cases[] = {
      {"top left", Text::HAlign::kLeft, Text::VAlign::kTop,
       [](const SDL_Rect& ink) { return ink.x < 110 && ink.y < 120 && ink.x + ink.w < 500; }},
      {"middle centre", Text::HAlign::kCenter, Text::VAlign::kMiddle,
       [](const SDL_Rect& ink) {
         // The rectangle's middle is (500, 300). The 20 pixels of leeway are needed because the
         // ink of a word does not fill its line evenly above and below.
         return std::abs(ink.x + ink.w / 2 - 500) < 20 && std::abs(ink.y + ink.h / 2 - 300) < 20;
       }},
      {"bottom right", Text::HAlign::kRight, Text::VAlign::kBottom,
       [](const SDL_Rect& ink) {
         // The bottom limit is looser than the right one, since a line keeps room below the
         // baseline that no letter of this word uses.
         return ink.x + ink.w > 880 && ink.y + ink.h > 470 && ink.x > 500;
       }},
  };
  Text* label = AddText({100, 100, 800, 400}, "Hello");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label->alignment = c.h;
    label->verticalAlignment = c.v;
    Draw();
    SDL_Rect ink = InkBounds(kTopHalf);
    // Stops the test when nothing was drawn, as an empty box would make the checks below
    // meaningless.
    ASSERT_GT(ink.w, 40);
    EXPECT_GE(ink.x, 100);
    EXPECT_GE(ink.y, 100);
    EXPECT_LE(ink.x + ink.w, 900);
    EXPECT_LE(ink.y + ink.h, 500);
    EXPECT_TRUE(c.placed(ink)) << ink.x << "," << ink.y << " " << ink.w << "x" << ink.h;
  }
}

TEST_F(TextTest, LongTextWrapsToTheRectWidthAndNewlinesBreak) {
  Text* label = AddText({100, 100, 300, 800}, "many short words that cannot fit on one line");
  label->alignment = Text::HAlign::kLeft;
  label->verticalAlignment = Text::VAlign::kTop;
  Draw();
  SDL_Rect wrapped = InkBounds(kTopHalf);
  // The rectangle starts at 100 and is 300 wide, so wrapped lines must end by 400.
  EXPECT_LE(wrapped.x + wrapped.w, 400);
  // At font size 40, ink taller than 120 pixels takes several lines.
  EXPECT_GT(wrapped.h, 3 * 40);

  // With wrapping off, the newline alone is left to break the text.
  label->wrap = false;
  label->SetText("one\ntwo");
  Draw();
  SDL_Rect broken = InkBounds(kTopHalf);
  EXPECT_GT(broken.h, 55);  // two lines, not one (about 30) or three
  EXPECT_LT(broken.h, 110);
}

TEST_F(TextTest, ShadowAndOutlineAddColourAroundTheGlyphs) {
  Text* label = AddText({100, 100, 800, 400}, "Legible");
  label->color = Rgba::Hex(0xFFFFFF);
  Draw();
  // The bare label is measured first, and the decorated one is compared with it. This way the test
  // needs no fixed glyph sizes.
  SDL_Rect plain = InkBounds(kTopHalf);

  label->outlineColor = Rgba::Hex(0x000000);
  label->outlineWidth = 4;
  // At alpha 128 the shadow darkens the background, which is enough for InkBounds to count it as
  // ink.
  label->shadowColor = Rgba::Hex(0x000000, 128);
  label->shadowOffset = {6, 6};
  Draw();
  SDL_Rect decorated = InkBounds(kTopHalf);
  // The outline of 4 pixels must reach at least 3 further left, and the shadow, moved 6 down, at
  // least 5 further below. The spare pixel allows for soft edges.
  EXPECT_LE(decorated.x, plain.x - 3);
  EXPECT_GE(decorated.y + decorated.h, plain.y + plain.h + 5);
}

TEST(TextChanges, AreReportedOnlyWhenTheTextDiffers) {
  std::vector<std::string> seen;
  // The handler reads the text back from the label, so the list shows how often it ran and also
  // that the new text was already in place each time.
  engine::Subscription listening =
      Text::onTextChanged.Add([&seen](const Text& t) { seen.push_back(t.text()); });
  Text label;
  label.SetText("07");
  // Sets the same text again, which must not add a second "07" to the list.
  label.SetText("07");
  label.SetText("08");
  EXPECT_EQ(seen, (std::vector<std::string>{"07", "08"}));
}

// [SECTION] screenshots and caches

TEST_F(RendererTest, ScreenshotIsACanvasSizedPngOfTheLastFrame) {
  AddSprite(kRed);
  Draw();
  // The temporary directory keeps the picture out of the working tree, and the test deletes it at
  // the end.
  auto path = std::filesystem::temp_directory_path() / "varrowdeck_render_shot.png";
  ASSERT_TRUE(renderer_->SaveScreenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so the lambda below
  // can read them by position whatever format the PNG was loaded in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, Canvas::kWidth);
  EXPECT_EQ(rgba->h, Canvas::kHeight);
  auto at = [rgba](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  // The centre shows that the sprite was saved, and the corner that the background was saved with
  // it.
  EXPECT_TRUE(Near(at(540, 960), kRed));
  EXPECT_TRUE(Near(at(10, 10), kBackground));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
}

TEST_F(RendererTest, ScreenshotToAnUnwritablePlaceFails) {
  Draw();
  // The directory does not exist, so the file cannot be opened, and the failure has to come back
  // as false.
  EXPECT_FALSE(renderer_->SaveScreenshot("/nonexistent-dir/shot.png"));
}

TEST_F(RendererTest, TextureCacheForgetsSpritesThatAreGone) {
  // A cache of its own, so textures held by the fixture's renderer do not enter into the size.
  engine::TextureCache cache(sdl_);
  auto first = Solid(kRed);
  ASSERT_NE(cache.Get(first), nullptr);
  // The same sprite must give the same texture both times instead of a new one.
  EXPECT_EQ(cache.Get(first), cache.Get(first));
  // Drops the test's hold on the red sprite, so the cache can find it gone.
  first.reset();
  auto second = Solid(kBlue);
  EXPECT_NE(cache.Get(second), nullptr);
  // One entry is left, the blue one: by now the red sprite's texture has been let go.
  EXPECT_EQ(cache.size(), 1u);
  // A bitmap without pixels has nothing to make a texture from, so the result is null.
  EXPECT_EQ(cache.Get(Sprite::Make("Empty", Bitmap())), nullptr);
}

TEST_F(RendererTest, FontCacheKeepsAtMostItsBound) {
  // This test uses the plain fixture, without TextTest's font check, so it checks for itself.
  if (!FontsInstalled()) GTEST_SKIP() << "DejaVu fonts are not installed";
  engine::FontCache fonts(sdl_, 4);
  // Ten different digits, alternating between regular and bold, ask for ten different entries from
  // a cache bound to four.
  for (int i = 0; i < 10; ++i) ASSERT_NE(fonts.Get(std::to_string(i), 30, i % 2 == 0), nullptr);
  EXPECT_EQ(fonts.size(), 4u);
  // Asking again for the same text, size and weight must not push the cache past its bound either.
  for (int i = 0; i < 10; ++i) fonts.Get("same", 30, false);
  EXPECT_EQ(fonts.size(), 4u);
  EXPECT_EQ(fonts.Get("", 30, false), nullptr);
  EXPECT_GT(fonts.Measure("wide text", 30, false), fonts.Measure("w", 30, false));
}

TEST_F(RendererTest, MissingFontFilesDrawNoTextInsteadOfFailing) {
  // The paths point nowhere on purpose, so this test runs with or without the fonts installed.
  engine::FontCache fonts(sdl_, 4, "/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
  EXPECT_EQ(fonts.Get("text", 30, false), nullptr);
  EXPECT_EQ(fonts.Get("text", 30, true), nullptr);
  EXPECT_EQ(fonts.Measure("text", 30, false), 0);
  EXPECT_GT(fonts.LineSkip(30, false), 0);  // layout still has a line height to work with
}

TEST_F(RendererTest, ARendererMayGoBeforeItsWorld) {
  AddSprite(kRed);
  Draw();
  // Drops the renderer while the world and its objects live on, the opposite of the usual order.
  renderer_.reset();
  AddSprite(kBlue);  // the world's listener must not reach the dead renderer
  Step();
}

// [SECTION] layout

TEST_F(RendererTest, RectTransformPlacesThroughAnchorsPivotsParentsAndScale) {
  // Each case builds its own small tree and compares the resulting rectangle in canvas pixels,
  // with y growing downwards.
  struct Case {
    const char* name;
    // Runs inside the loop, so a tree is built just before it is measured. Earlier trees stay in
    // the world as separate roots.
    std::function<RectTransform*()> build;
    SDL_FRect expected;
  };
  // Without a parent the element sits at the root and is laid out in the canvas itself.
  auto element = [this](GameObject* parent = nullptr) {
    return world().CreateObject("Rect", parent)->AddComponent<RectTransform>();
  };
  auto fixed = [&](SDL_FRect r, GameObject* parent = nullptr) {
    RectTransform* t = element(parent);
    t->SetRect(r.x, r.y, r.w, r.h);
    return t;
  };
  const Case cases[] = {
      {"default: 100 square at the centre", [&] { return element(); }, {490, 910, 100, 100}},
      {"fixed rect at the root",
       [&] {
         return fixed({10, 20, 300, 40});
       },
       {10, 20, 300, 40}},
      {"fixed rect inside a parent",
       [&] {
         return fixed({5, 5, 50, 50}, &fixed({100, 200, 400, 300})->gameObject());
       },
       {105, 205, 50, 50}},
      {"insets stretch over the parent",
       [&] {
         RectTransform* t = element(&fixed({100, 200, 400, 300})->gameObject());
         // The insets run left, top, right, bottom: x is 100 + 10, y is 200 + 20, the width 400 -
         // 10 - 30 = 360 and the height 300 - 20 - 40 = 240.
         t->SetInsets(10, 20, 30, 40);
         return t;
       },
       {110, 220, 360, 240}},
      {"bottom-right corner with a margin",
       [&] {
         RectTransform* t = element();
         // Anchor and pivot at {1, 1} tie the element's bottom right corner to that of the canvas.
         // The margin of 10 puts that corner at (1070, 1910), so a 200 by 100 element starts at
         // (870, 1810).
         t->anchorMin = t->anchorMax = t->pivot = {1, 1};
         t->anchoredPosition = {-10, -10};
         t->sizeDelta = {200, 100};
         return t;
       },
       {870, 1810, 200, 100}},
      {"horizontal stretch across the middle",
       [&] {
         RectTransform* t = element();
         // Where the anchors are apart, sizeDelta is added to the distance between them: 1080 - 40
         // = 1040 wide. Where they meet, as in y, it is the size itself, 80 centred on 960.
         t->anchorMin = {0, 0.5f};
         t->anchorMax = {1, 0.5f};
         t->sizeDelta = {-40, 80};
         return t;
       },
       {20, 920, 1040, 80}},
      {"own scale grows about the pivot",
       [&] {
         RectTransform* t = element();
         // The pivot is the centre, so the 100 square grows to 200 and its left edge moves from
         // 490 to 440.
         t->gameObject().transform().localScale = {2, 2, 1};
         return t;
       },
       {440, 860, 200, 200}},
      {"a parent's scale scales its children's offsets",
       [&] {
         RectTransform* parent = fixed({0, 0, 400, 400});
         // The parent's corner stays at the origin, and the child's offset doubles along with its
         // size: 10 becomes 20 and 50 becomes 100.
         parent->gameObject().transform().localScale = {2, 2, 1};
         return fixed({10, 10, 50, 50}, &parent->gameObject());
       },
       {20, 20, 100, 100}},
      {"a canvas is the whole canvas",
       [&] {
         RectTransform* root = fixed({0, 0, 10, 10});
         root->gameObject().AddComponent<Canvas>();
         return fixed({10, 10, 50, 50}, &root->gameObject());
       },
       {10, 10, 50, 50}},
      {"a parent without a rect lays out in the canvas",
       [&] {
         // The plain object has no RectTransform to measure from, so the child is placed as if it
         // were at the root.
         return fixed({10, 10, 50, 50}, world().CreateObject("Plain"));
       },
       {10, 10, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FRect r = c.build()->Rect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.w, c.expected.w);
    EXPECT_FLOAT_EQ(r.h, c.expected.h);
  }
}

}  // namespace
