/*
 * Glides the local scale from PrevScale to TgtScale as TgtTime goes from 0 to 1. A DefScale
 * changed from outside takes effect at the next target.
 */
#include "game/effects/ScaleWiggle.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/ServiceCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void ScaleWiggle::Start() {
  DefScale = TgtScale = PrevScale = transform().localScale;
  TgtTime = 1.0f;
}

void ScaleWiggle::Update() {
  if (TgtTime >= 1.0f) {
    TgtTime = 0.0f;
    // With DefScale 1, MaxWiggle 1 and a draw of 0.5, the target is 1.25.
    TgtScale = DefScale * (1.0f + 0.5f * engine::Rand().Value() * MaxWiggle);
    PrevScale = transform().localScale;
  } else {
    TgtTime += WiggleSpd;
  }
  transform().localScale = Lerp(PrevScale, TgtScale, TgtTime);
}

}  // namespace game
