#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Turns its object with the pointer's motion: left and right about its up axis, up and down
// within limits, or both.
class MouseLook : public engine::Behaviour {
 public:
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
  // "Mouse X" and "Mouse Y" are the pointer's motion in a frame, this many units a canvas pixel.
  static constexpr float kAxisPerPixel = 0.05f;

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15.0f;
  float sensitivityY = 15.0f;
  float minimumY = -60.0f;
  float maximumY = 60.0f;
  float rotationY = 0.0f;  // degrees above level

  void Update() override;

 private:
  // Degrees clockwise seen from above, from its local rotation.
  float Yaw() const;
  // Local angles: pitched up by rotationY, turned clockwise by yaw.
  void SetLocalAngles(float yaw);
};

}  // namespace game
