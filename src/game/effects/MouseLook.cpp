/*
 * Turns the pointer's motion in a frame into a local rotation. Modes with pitch read the yaw back
 * from the rotation and rebuild it with the clamped rotationY; MouseX alone adds its turn to what
 * is there.
 */
#include "game/effects/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/effects/EffectMath.h"

namespace game {

float MouseLook::Yaw() const {
  const glm::vec3 right = transform().localRotation * RightAxis();
  // Pitch turns about the right axis and so leaves it alone, which lets that axis give the yaw:
  // (0, -1, 0) reads as 90.
  return glm::degrees(std::atan2(-right.y, right.x));
}

void MouseLook::SetLocalAngles(float yaw) {
  transform().localRotation = Turn(-yaw, UpAxis()) * Turn(rotationY, RightAxis());
}

void MouseLook::Update() {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  // Canvas y grows downwards; moving the pointer up looks up.
  const float mouseX = events->pointerDelta().x * kAxisPerPixel;
  const float mouseY = -events->pointerDelta().y * kAxisPerPixel;
  if (axes == RotationAxes::MouseX) {
    transform().localRotation = transform().localRotation * Turn(-mouseX * sensitivityX, UpAxis());
    return;
  }
  const float yaw = Yaw() + (axes == RotationAxes::MouseXAndY ? mouseX * sensitivityX : 0.0f);
  rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
  SetLocalAngles(yaw);
}

}  // namespace game
