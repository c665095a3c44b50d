/*
 * Moves the drone's x after the car once a frame, leaving its y and z alone.
 */
#include "game/player/Drone.h"

#include "engine/core/Time.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

void Drone::Start() { target = engine::FindWithTag(tag::Player); }

void Drone::Update() {
  engine::GameObject* car = target.get();
  // The easing is per frame, not scaled by time, so without this test the drone would still glide
  // while time is stopped.
  if (!car || engine::Time::Stopped()) return;
  float px = car->transform().position().x;
  glm::vec3 at = transform().position();
  // With the car at 2 and the drone at 0, the goal is 0.5 and x becomes 0.25.
  at.x = px >= -3.0f ? at.x + (px - 1.5f - at.x) * 0.5f : -4.24f;
  transform().SetPosition(at);
}

}  // namespace game
