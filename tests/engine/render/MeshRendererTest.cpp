/*
 * Draws small meshes offscreen and samples points to check the object's transform, the handling of
 * bad indices, and texturing with a tint. The tests start from UnitSquare(), which builds a new
 * mesh at each call, so a test may edit its own copy freely.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/OffscreenFixture.h"

namespace {

using engine::GameObject;
using engine::Rgba;

bool Dark(Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }

std::shared_ptr<engine::Mesh> UnitSquare() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The two triangles share the diagonal from (0, 0) to (1, 1): the first covers the lower right
  // half, the second the upper left.
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

class MeshRendererTest : public testing_support::OffscreenFixture {};

TEST_F(MeshRendererTest, TrianglesGoThroughTheTransform) {
  GameObject* object = world().CreateObject("Quad");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = UnitSquare();
  renderer->color = Rgba::Hex(0x30c030);
  object->transform().localPosition = {2, 1, 0};
  object->transform().localScale = {2, 2, 1};
  // Scale comes first, then the turn, then the move: corner (1, 0) goes to (2, 0), then (0, 2),
  // then (2, 3).
  object->transform().SetAngleZ(90);  // the square now spans x 0..2, y 1..3
  Draw();
  EXPECT_EQ(PixelAt({1.0f, 2.0f}), Rgba::Hex(0x30c030));
  // This point would be covered if the turn were left out, as the square would then span x 2 to 4.
  EXPECT_TRUE(Dark(PixelAt({3.0f, 2.0f})));
  EXPECT_TRUE(Dark(PixelAt({1.0f, 0.5f})));
}

TEST_F(MeshRendererTest, TrianglesWithIndicesOutsideTheMeshAreLeftOut) {
  auto* renderer = world().CreateObject("Quad")->AddComponent<engine::MeshRenderer>();
  renderer->mesh = UnitSquare();
  renderer->mesh->triangles = {0, 1, 2, 0, 2, 9, 3, 1};  // a bad triangle and a stray pair
  Draw();
  EXPECT_FALSE(Dark(PixelAt({0.8f, 0.2f})));
  // The upper left half belongs to the triangle whose index 9 is past the four vertices, so it
  // stays empty while its good neighbour is drawn.
  EXPECT_TRUE(Dark(PixelAt({0.2f, 0.8f})));
}

TEST_F(MeshRendererTest, TextureIsLaidOnByItsCoordinatesHeldToTheTexture) {
  // Opaque white on its right half (u > 0.5), nothing on its left.
  engine::Bitmap half(8, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 4; x < 8; ++x) half.Set(x, y, Rgba::Hex(0xffffff));
  auto* renderer = world().CreateObject("Quad")->AddComponent<engine::MeshRenderer>();
  renderer->mesh = UnitSquare();
  renderer->mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A vertex no triangle uses, with coordinates off the texture, spoils nothing.
  renderer->mesh->vertices.push_back({5, 5, 0});
  // Pushed together with the vertex, to keep one coordinate pair per vertex.
  renderer->mesh->uv.push_back({1.5f, -2});
  renderer->texture = engine::Sprite::Make("Half", std::move(half));
  renderer->color = Rgba::Hex(0xff8000);
  Draw();
  // u = 0.8 falls well inside the white half, so filtering mixes in no empty texels and the tint
  // comes out exactly.
  EXPECT_EQ(PixelAt({0.8f, 0.5f}), Rgba::Hex(0xff8000));
  EXPECT_TRUE(Dark(PixelAt({0.2f, 0.5f})));
}

}  // namespace
