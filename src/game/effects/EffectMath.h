#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The beam and shot effects are laid out in three dimensions over the flat world: an object's
// forward is its local +y (where a shooter points), its up is local +z (towards the viewer, out
// of the screen) and its right is local +x.
inline glm::vec3 Forward(const glm::quat& rotation) { return rotation * glm::vec3(0, 1, 0); }
inline glm::vec3 UpAxis() { return glm::vec3(0, 0, 1); }
inline glm::vec3 RightAxis() { return glm::vec3(1, 0, 0); }
// A turn by degrees about an axis.
inline glm::quat Turn(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}
// The rotation whose forward is the direction's part in the plane of the world.
glm::quat LookRotation(glm::vec2 direction);

// Linear blends whose t is held to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

// What a pixel can show of an over-bright colour: the light beyond full spills into the other
// channels, so the hottest parts of an effect burn towards white.
engine::Rgba Glow(engine::Color color);
// The tint of whatever draws the object (sprite, mesh, line or light), as a material colour.
void SetMaterialColor(engine::GameObject& object, engine::Color color);

// The layers beam rays pass through: "NoBeamHit" and 2.
uint32_t BeamRayMask();

// Re-parents, keeping where the child is in the world.
void SetParentKeepingWorld(engine::Transform& child, engine::Transform* parent);

}  // namespace game
