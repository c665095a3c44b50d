// How a button's face answers the player: the focus ring takes the face's own shape, and the face
// lights under the mouse only while it can be pressed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenFixture.h"

namespace {

using engine::Rgba;

constexpr Rgba kFace = Rgba::Hex(0x808080);
constexpr Rgba kLitFace = Rgba::Hex(0x999999);  // a fifth of the way to white
constexpr Rgba kWhite = Rgba::Hex(0xffffff);
constexpr Rgba kShadedWhite = Rgba::Hex(0xe0e0e0);  // an eighth down: white has no lighter
constexpr Rgba kRing = {255, 196, 61, 255};         // the ring the event system puts up
// A pill and a square-cornered button side by side, on a panel keys work.
constexpr SDL_FRect kPill{100, 300, 400, 120};
constexpr SDL_FRect kSquare{600, 300, 300, 120};

::testing::AssertionResult Near(Rgba actual, Rgba expected) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "rgb(" << int(actual.r) << "," << int(actual.g) << ","
                                       << int(actual.b) << ") is not rgb(" << int(expected.r) << ","
                                       << int(expected.g) << "," << int(expected.b) << ")";
}

// What the player sees of buttons: the ring round the one keys reach, the face under the mouse.
class ButtonFaceTest : public testing_support::OffscreenFixture {
 protected:
  ButtonFaceTest() {
    engine::EventSystem::ForgetDevice();
    events = world().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    pill = MakeButton(canvas, "Pill", kPill, kPill.h / 2);
    square = MakeButton(canvas, "Square", kSquare, 0.0f);
    canvas->AddComponent<engine::FocusScope>()->primary = pill;
    Step();
  }
  ~ButtonFaceTest() override { engine::EventSystem::ForgetDevice(); }

  engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, SDL_FRect r,
                             float radius) {
    engine::GameObject* o = world().CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->SetRect(r.x, r.y, r.w, r.h);
    auto* face = o->AddComponent<engine::Image>();
    face->color = kFace;
    face->cornerRadius = radius;
    return o->AddComponent<engine::Button>();
  }
  void Tap(const std::string& key) {
    events->KeyDown(key);
    events->KeyUp(key);
    Step();
  }

  engine::EventSystem* events;
  engine::Button* pill;
  engine::Button* square;
};

// The ring keeps its distance (gap, then its band) all round the face, round where the face is
// round: a pill's ring leaves the corners of its box empty, a square's turns tightly.
TEST_F(ButtonFaceTest, TheFocusRingFollowsTheShapeOfTheFace) {
  constexpr float kOut = engine::FocusRing::kGap + engine::FocusRing::kThickness / 2;
  struct Case {
    const char* what;
    glm::vec2 at;
    bool ring;
  };
  struct Focus {
    const char* key;  // that brings the ring there
    SDL_FRect face;
  };
  for (const Focus& focus : {Focus{"Down", kPill}, Focus{"Right", kSquare}}) {
    Tap(focus.key);
    Draw();
    const SDL_FRect f = focus.face;
    const float r = f.h / 2 + kOut;  // the pill's ring, at the middle of its band
    const bool round = f.x == kPill.x;
    const Case cases[] = {
        {"above the middle", {f.x + f.w / 2, f.y - kOut}, true},
        {"beside the middle", {f.x - kOut, f.y + f.h / 2}, true},
        {"the box's corner", {f.x - kOut, f.y - kOut}, !round},
        // 45 degrees round the corner of a pill's ring, or of a square's.
        {"round the corner",
         round ? glm::vec2{f.x + f.h / 2 - r * 0.7071f, f.y + f.h / 2 - r * 0.7071f}
               : glm::vec2{f.x - kOut * 0.7071f, f.y - kOut * 0.7071f},
         true},
        {"on the face", {f.x + f.w / 2, f.y + f.h / 2}, false},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(Near(Pixel(c.at), kRing), c.ring) << focus.key << ": " << c.what;
    }
  }
}

// The mouse lights the face it rests on while that can be pressed; keys put the ring up instead.
TEST_F(ButtonFaceTest, TheFaceUnderTheMouseIsLitWhileItCanBePressed) {
  const glm::vec2 onPill{300, 360}, away{540, 1500};
  struct Case {
    const char* what;
    std::function<void()> then;
    bool lit;
  };
  const Case cases[] = {
      {"the mouse on it", [] {}, true},
      {"moved off", [&] { events->PointerMove(away); }, false},
      {"greyed out", [&] { pill->interactable = false; }, false},
      {"a key pressed", [&] { Tap("Tab"); }, false},
      {"hidden and shown",
       [&] { pill->gameObject().SetActive(false), pill->gameObject().SetActive(true); }, false},
      {"a finger on the other",
       [&] {
         events->PointerMove({750, 360}, 1);
       },
       true},
      {"clicked", [&] { events->PointerDown(onPill), events->PointerUp(onPill); }, true},
  };
  struct Face {
    Rgba plain, lit;
  };
  auto* look = pill->gameObject().GetComponent<engine::Image>();
  for (const Face& face : {Face{kFace, kLitFace}, Face{kWhite, kShadedWhite}}) {
    look->color = face.plain;
    for (const Case& c : cases) {
      pill->interactable = true;
      events->PointerMove(away);
      events->PointerMove(onPill);
      c.then();
      Step();
      Draw();
      EXPECT_TRUE(Near(Pixel(onPill), c.lit ? face.lit : face.plain)) << c.what;
      EXPECT_TRUE(Near(Pixel({750, 360}), kFace)) << c.what << ": the other stays as it was";
    }
  }
}

}  // namespace
