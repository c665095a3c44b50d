/*
 * Shared helpers that the beam and flash effects use for direction, colour, ray layers and
 * re-parenting. Glow turns an over-bright colour into a displayable tint, and SetMaterialColor
 * passes that one tint to each kind of drawer found on an object.
 */
#include "game/effects/EffectMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Names.h"

namespace game {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
constexpr float kSpill = 0.25f;  // of the light beyond full, given to every channel
}  // namespace

// The angle is counter-clockwise from +y, hence the negated x: direction (1, 0) gives atan2(-1,
// 0), or -90 degrees, which turns forward onto +x.
glm::quat LookRotation(glm::vec2 direction) {
  return glm::angleAxis(std::atan2(-direction.x, direction.y), UpAxis());
}

engine::Rgba Glow(engine::Color c) {
  // Red at 2 is 1 beyond full, so every channel gains 0.25: {2, 0, 0} becomes {2.25, 0.25, 0.25}
  // before conversion. Channels at or below 1 add nothing.
  float extra =
      kSpill * (std::max(0.0f, c.r - 1) + std::max(0.0f, c.g - 1) + std::max(0.0f, c.b - 1));
  return engine::Color{c.r + extra, c.g + extra, c.b + extra, c.a}.ToRgba();
}

void SetMaterialColor(engine::GameObject& object, engine::Color color) {
  const engine::Rgba tint = Glow(color);
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color = tint;
  if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) mesh->color = tint;
  if (auto* line = object.GetComponent<engine::LineRenderer>()) line->SetColors(tint, tint);
  if (auto* light = object.GetComponent<engine::PointLight>()) light->color = tint;
}

uint32_t BeamRayMask() {
  uint32_t mask = engine::LayerMask::kEverything & ~(1u << kIgnoreRaycastLayer);
  int noHit = engine::LayerMask::NameToLayer(layer::NoBeamHit);
  // A negative index means there is no such layer, and shifting by it would be undefined.
  return noHit >= 0 ? mask & ~(1u << noHit) : mask;
}

void SetParentKeepingWorld(engine::Transform& child, engine::Transform* parent) {
  if (child.parent() == parent) return;
  // The world pose must be read before SetParent, since afterwards it would be worked out from the
  // new parent.
  const glm::vec3 position = child.position();
  const glm::quat rotation = child.rotation();
  const glm::vec3 scale = child.lossyScale();
  child.SetParent(parent);
  child.SetPosition(position);
  child.SetRotation(rotation);
  const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
  // World scale 3 under a parent of scale 2 needs local scale 1.5. An axis the parent flattens to
  // nearly zero keeps the world value, which avoids dividing by zero.
  for (int i = 0; i < 3; ++i) {
    child.localScale[i] = std::abs(parentScale[i]) > 1e-6f ? scale[i] / parentScale[i] : scale[i];
  }
}

}  // namespace game
