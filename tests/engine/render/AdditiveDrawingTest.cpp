/*
 * Draws a sprite, a line, a mesh and a point light, one at a time, over a grey background and
 * reads pixels back to check that their colours are added. Each table row builds one component,
 * and a shared loop draws, samples and destroys it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/SpriteRenderer.h"
#include "support/OffscreenFixture.h"

namespace {

using engine::GameObject;
using engine::Rgba;

class AdditiveDrawingTest : public testing_support::OffscreenFixture {};

// Over a grey floor, each kind of glow adds its colour to the floor instead of covering it.
TEST_F(AdditiveDrawingTest, GlowsAddTheirColourToWhatIsUnder) {
  camera().backgroundColor = Rgba::Hex(0x404040);
  const Rgba glow = Rgba::Hex(0x600000);
  // Red is 0x60 + 0x40 = 0xa0, while green and blue gain nothing and stay 0x40. Covering the floor
  // would give red 0x60 and green 0, both far outside the tolerance of 6.
  const Rgba expected = Rgba::Hex(0xa04040);
  struct Case {
    const char* name;
    std::function<void(GameObject*)> make;
  };
  const Case cases[] = {
      {"sprite",
       [&](GameObject* o) {
         engine::Bitmap white(8, 8);
         for (int y = 0; y < 8; ++y)
           for (int x = 0; x < 8; ++x) white.Set(x, y, Rgba::Hex(0xffffff));
         auto* s = o->AddComponent<engine::SpriteRenderer>(
             engine::Sprite::Make("White", std::move(white), 4.0f));
         s->color = glow;
         s->additive = true;
       }},
      {"line",
       [&](GameObject* o) {
         auto* l = o->AddComponent<engine::LineRenderer>();
         l->positions = {{-1, 0, 0}, {1, 0, 0}};
         l->SetColors(glow, glow);
         l->additive = true;
       }},
      {"mesh",
       [&](GameObject* o) {
         auto* m = o->AddComponent<engine::MeshRenderer>();
         m->mesh = std::make_shared<engine::Mesh>();
         // At y = 0 this triangle spans x from -0.5 to 0.5, so the sampled origin lies well inside
         // it.
         m->mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
         m->mesh->triangles = {0, 1, 2};
         m->color = glow;
         m->additive = true;
       }},
      {"light at its centre",
       [&](GameObject* o) {
         auto* p = o->AddComponent<engine::PointLight>();
         p->color = glow;
         p->range = 2.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = world().CreateObject(c.name);
    c.make(object);
    Draw();
    Rgba at = PixelAt({0.0f, 0.0f});
    EXPECT_NEAR(at.r, expected.r, 6);
    EXPECT_NEAR(at.g, expected.g, 6);
    // Three units up is beyond the triangle's tip at 1 and the light's range of 2, so the floor
    // must be exactly unchanged.
    EXPECT_EQ(PixelAt({0.0f, 3.0f}), Rgba::Hex(0x404040));
    // Left in place, this glow would add to the next case's red as well.
    engine::DestroyImmediate(object);
  }
}

}  // namespace
