/*
 * Counts frames, not seconds, and blends growth, settling and shrinking into one scale that also
 * drives the light.
 */
#include "game/effects/Flash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void Flash::Start() {
  transform().localScale = glm::vec3(0.0f);
  pl = gameObject().GetComponent<engine::PointLight>();
}

void Flash::Update() {
  const float grown = Lerp(0.0f, MaxSize, std::min(t, 1.0f));
  // At t 1.5 and Life 0.6 the settling gives 0.75 of MaxSize and the shrinking cuts that to 0.3.
  const float s = Lerp(Lerp(grown, MaxSize * 0.5f, std::min(t - 1.0f, 1.0f)), 0.0f, Life);
  t += 0.25f;
  transform().localScale = glm::vec3(s);
  if (engine::PointLight* light = pl.get()) light->intensity = s * 0.1f;
  Life += AnimationSpeed;
  if (Life > 1.0f) engine::Destroy(&gameObject());
}

}  // namespace game
