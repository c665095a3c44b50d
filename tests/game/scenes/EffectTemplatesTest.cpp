// The run's effect templates: explosions that play in order, stand still while paused and leave
// when done, and the car's gear, overlays and muzzle flash as drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/GearArt.h"
#include "game/art/PropArt.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using engine::Bitmap;
using engine::GameObject;
using engine::Ref;
using engine::Time;

class EffectTemplatesTest : public testing_support::GameFixture {
 protected:
  EffectTemplatesTest() {
    // Registers only when the name is missing, so a registry that already has the templates is not
    // filled twice.
    if (!engine().templates().Has(tpl::Explosion2)) EffectTemplates::Register(engine().templates());
  }
  // The time scale is static and outlives the fixture; a test that ends paused would freeze the
  // next one.
  ~EffectTemplatesTest() override { Time::timeScale = 1.0f; }

  // Whole frames that end before `seconds` (a frame ending right on it may already finish).
  static int FramesWithin(double seconds) {
    // The small subtraction keeps rounding from adding a frame when the length is a whole number
    // of frames. At 60 frames a second 0.6 s is 36 frames, which gives 35; 0.61 s is 36.6, which
    // rounds up to 37 and gives 36.
    return static_cast<int>(std::ceil(seconds / kFrame - 1e-3)) - 1;
  }
};

struct ExplosionCase {
  const char* name;
  // Seconds of game time from the start until the object is gone.
  float length;
  // The scale at the start; the explosion grows from there.
  float scale;
};

constexpr ExplosionCase kExplosions[] = {
    {tpl::Explosion2, 0.6f, 1.0f},
    {tpl::ExplosionTank, 0.9f, 2.0f},
};

TEST_F(EffectTemplatesTest, ExplosionPlaysEveryFrameInOrderAndLeavesAtItsEnd) {
  for (const ExplosionCase& c : kExplosions) {
    SCOPED_TRACE(c.name);
    // The Ref turns false once the object is destroyed, which is how the test sees it leave; a
    // plain pointer would dangle.
    Ref<GameObject> boom = engine::Instantiate(c.name, {1.0f, 2.0f, 0.0f});
    ASSERT_TRUE(boom);
    auto* renderer = boom->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, EffectTemplates::kExplosionOrder);
    EXPECT_EQ(renderer->sprite, SpriteLibrary::Explosion(0));
    EXPECT_FLOAT_EQ(boom->transform().localScale.x, c.scale);

    // Holds each change of picture, not each frame, so a picture that stays up for several frames
    // counts once. It starts with the sprite seen before the first step.
    std::vector<std::shared_ptr<engine::Sprite>> shown{renderer->sprite};
    for (int i = 0; i < FramesWithin(c.length); ++i) {
      Step();
      // This has to stop the test before the next line, because renderer is a plain pointer into
      // the object and dies with it.
      ASSERT_TRUE(boom) << "gone after frame " << i + 1;
      if (renderer->sprite != shown.back()) shown.push_back(renderer->sprite);
    }
    // The count is asserted first because the loop below indexes shown by picture number.
    ASSERT_EQ(shown.size(), size_t(PropArt::kExplosionFrames));
    for (int f = 0; f < PropArt::kExplosionFrames; ++f) {
      EXPECT_EQ(shown[f], SpriteLibrary::Explosion(f)) << "frame " << f;
    }
    EXPECT_GT(boom->transform().localScale.x, c.scale);
    EXPECT_LT(renderer->color.a, 255);  // thinning out at the end
    EXPECT_FLOAT_EQ(glm::length(boom->transform().localPosition - glm::vec3(1, 2, 0)), 0.0f);

    // The loop stopped one frame short of the end, so the first of these reaches it and the second
    // is slack for rounding: 35 + 2 = 37 frames for 0.6 s at 60 a second.
    Step(2);
    EXPECT_FALSE(boom);
  }
}

TEST_F(EffectTemplatesTest, ExplosionStandsStillWhileTheGameIsPaused) {
  // Time stops before the explosion is made, so it gets no running frame at all.
  Time::timeScale = 0.0f;
  Ref<GameObject> boom = engine::Instantiate(tpl::Explosion2);
  // Five times the 0.6 s this explosion lasts, so one that ran on real time would be long gone.
  StepSeconds(3.0);
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->GetComponent<engine::SpriteRenderer>()->sprite, SpriteLibrary::Explosion(0));

  Time::timeScale = 1.0f;
  StepSeconds(EffectTemplates::kExplosionLength + 2 * kFrame);
  EXPECT_FALSE(boom);
}

TEST_F(EffectTemplatesTest, ExplosionSoundPlaysOutThenLeavesEvenWhilePaused) {
  const double length = SoundLibrary::Explosion()->Length();
  // A very short clip would leave hardly any frames to check; 0.2 s gives 11 at 60 a second.
  ASSERT_GT(length, 0.2);
  // The same frame count has to hold at both scales, which shows that the object's life follows
  // the sound and not game time.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Time::timeScale = scale;
    Ref<GameObject> sfx = engine::Instantiate(tpl::ExplosionSfx);
    ASSERT_TRUE(sfx);
    auto* source = sfx->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, SoundLibrary::Explosion());
    EXPECT_EQ(source->group, mixer::Sfx);
    EXPECT_TRUE(source->isPlaying());

    Step(FramesWithin(length));
    ASSERT_TRUE(sfx);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(sfx);
  }
}

// Pairs the function that draws a piece of gear with the library's sprite for it, so the pixels
// and the size in world units are checked against the same width and height.
struct GearCase {
  std::string name;
  std::function<Bitmap()> make;
  std::function<std::shared_ptr<engine::Sprite>()> sprite;
  int width;
  int height;
};

std::vector<GearCase> Gear() {
  return {
      {"side pistols", GearArt::SidePistols, SpriteLibrary::SidePistols, 183, 116},
      {"top gun", GearArt::TopGun, SpriteLibrary::TopGun, 68, 125},
      {"armour", GearArt::ArmourPlating, SpriteLibrary::ArmourPlating, 173, 317},
      {"shield", GearArt::Shield, SpriteLibrary::Shield, 231, 346},
      {"muzzle flash", GearArt::MuzzleFlash, SpriteLibrary::MuzzleFlash, 48, 68},
  };
}

// Counts the pixels with alpha above 24 in columns x0 up to but not including x1, over the full
// height. Neighbouring ranges can therefore share a bound without counting a column twice.
int CountVisible(const Bitmap& b, int x0, int x1) {
  int visible = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = x0; x < x1; ++x) visible += b.At(x, y).a > 24;
  }
  return visible;
}

TEST(GearArtTest, GearHasItsSizeAShapeAndAClearMargin) {
  for (const GearCase& gear : Gear()) {
    SCOPED_TRACE(gear.name);
    const Bitmap b = gear.make();
    ASSERT_EQ(b.width(), gear.width);
    ASSERT_EQ(b.height(), gear.height);
    // At least a twentieth of the picture must be drawn: for the top gun, 68 x 125 = 8500 pixels,
    // so more than 425.
    EXPECT_GT(CountVisible(b, 0, b.width()), b.width() * b.height() / 20);
    EXPECT_LT(b.At(0, 0).a, 8);
    EXPECT_LT(b.At(b.width() - 1, b.height() - 1).a, 8);
    const glm::vec2 size = gear.sprite()->size();
    EXPECT_NEAR(size.x, gear.width / GearArt::kPixelsPerUnit, 1e-4);
    EXPECT_NEAR(size.y, gear.height / GearArt::kPixelsPerUnit, 1e-4);
  }
}

TEST(GearArtTest, OverlaysLeaveTheCarShowing) {
  // The middle third of the pistols and of the armour is where the car's body is.
  for (const Bitmap& b : {GearArt::SidePistols(), GearArt::ArmourPlating()}) {
    const int third = b.width() / 3;
    // For the pistols a third is 183 / 3 = 61, so columns 61 to 121 may hold fewer than 183 x 116
    // / 40 = 530 visible pixels.
    EXPECT_LT(CountVisible(b, third, 2 * third), b.width() * b.height() / 40);
    EXPECT_GT(CountVisible(b, 0, third), 0);
    EXPECT_GT(CountVisible(b, 2 * third, b.width()), 0);
  }
  // The shield is a see-through glow: faint in the middle, strongest at its rim.
  const Bitmap shield = GearArt::Shield();
  const int cx = shield.width() / 2, cy = shield.height() / 2;
  EXPECT_GT(shield.At(cx, cy).a, 0);
  EXPECT_LT(shield.At(cx, cy).a, 96);
  int rim = 0;
  // Takes the strongest alpha between the left edge and the centre of the middle row, so the rim
  // may lie anywhere along it.
  for (int x = 0; x < cx; ++x) rim = std::max<int>(rim, shield.At(x, cy).a);
  EXPECT_GT(rim, 160);
  EXPECT_GT(shield.At(cx, cy).b, shield.At(cx, cy).r);  // cyan
}

TEST(GearArtTest, MuzzleFlashIsBrightAndWarm) {
  const Bitmap flash = GearArt::MuzzleFlash();
  int hot = 0;
  for (int y = 0; y < flash.height(); ++y) {
    for (int x = 0; x < flash.width(); ++x) {
      const engine::Rgba c = flash.At(x, y);
      // A pixel adds one only if it passes all four tests; blue below green is what keeps plain
      // white out.
      hot += c.a > 200 && c.r > 240 && c.g > 200 && c.b < c.g;
    }
  }
  EXPECT_GT(hot, 40);
}

}  // namespace
}  // namespace game
