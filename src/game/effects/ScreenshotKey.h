#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Saves a screenshot, numbered on from the last one, each time F is pressed.
class ScreenshotKey : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "F";
  int imageName = 0;    // number of the last screenshot
  int resolutionX = 2;  // times the window's size

  void Start() override;
  void Update() override;
};

}  // namespace game
