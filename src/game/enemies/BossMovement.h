#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// How a boss moves on and about the screen: it rolls in from above the road to its station, then
// either works across the lanes, pausing to aim, or hovers and sways.
class BossMovement : public engine::Behaviour {
 public:
  enum class Style { kAcrossLanes, kHover };

  Style style = Style::kAcrossLanes;
  float stationY = 3.2f;
  float entrySpeed = 4.0f;  // units a second, coming in
  float sideSpeed = 2.2f;   // units a second, across the road
  float pause = 1.2f;       // seconds at each stop
  float reach = 3.0f;       // how far from the middle it goes

  static constexpr float kEntryY = 15.0f;

  void OnEnable() override;
  void Update() override;

 private:
  void WorkAcross(glm::vec3& at, float dt);
  void Hover(glm::vec3& at, float dt);

  int stop_ = 0;
  float waited_ = 0.0f;
  float clock_ = 0.0f;
};

}  // namespace game
