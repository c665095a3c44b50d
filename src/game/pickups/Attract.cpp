/*
 * Pulls its object toward the player's car in x and y, keeping its own z.
 */
#include "game/pickups/Attract.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

void Attract::Awake() { target = engine::FindWithTag(tag::Player); }

void Attract::Update() {
  engine::GameObject* car = target.get();
  // The step ignores frame time, so stopped time has to be checked here.
  if (!car || engine::Time::Stopped()) return;
  glm::vec3 at = transform().position();
  glm::vec2 to = glm::vec2(car->transform().position()) - glm::vec2(at);
  // Within 0.5 the object lands on the car, which also avoids dividing by zero.
  float distance = glm::length(to);
  // A per-frame step, not per second.
  glm::vec2 step = distance <= 0.5f ? to : to / distance * 0.5f;
  transform().SetPosition({at.x + step.x, at.y + step.y, at.z});
}

}  // namespace game
