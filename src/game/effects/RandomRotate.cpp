#include "game/effects/RandomRotate.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/ServiceCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void RandomRotate::Start() {
  rot = engine::Rand().Value() * 360.0f;
  add_rot = engine::Rand().Range(720.0f, 3600.0f);
}

void RandomRotate::Update() {
  transform().localRotation = transform().localRotation * Turn(rot, glm::vec3(0, 0, 1));
  // Whole turns change nothing; dropping them keeps the angle precise however long it runs.
  rot = std::fmod(rot + add_rot, 360.0f);
}

}  // namespace game
