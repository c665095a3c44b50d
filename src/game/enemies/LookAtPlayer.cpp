/*
 * Turns the object about the z axis after each frame's updates, in proportion to the player's
 * sideways offset: 3 units to the right gives 12 degrees.
 */
#include "game/enemies/LookAtPlayer.h"

#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

void LookAtPlayer::Start() { player = engine::FindWithTag(tag::Player); }

void LookAtPlayer::LateUpdate() {
  engine::GameObject* car = player.get();
  if (!IsFollowingPlayer || !car) return;
  const float offset = car->transform().position().x - transform().position().x;
  transform().SetRotation(
      glm::angleAxis(glm::radians(offset * kDegreesPerUnit), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace game
