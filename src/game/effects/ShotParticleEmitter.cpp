/*
 * Counts down in frames rather than seconds and throws a burst of streaks whenever the count runs
 * out while there is power. Start zeroes the power, so nothing sprays until it is set afterwards.
 */
#include "game/effects/ShotParticleEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/render/LineRenderer.h"
#include "game/effects/EffectMath.h"

namespace game {

void ShotParticleEmitter::Start() {
  ShotPower = 0.0f;
  Rld = 0.0f;
}

void ShotParticleEmitter::Update() {
  Rld -= 1.0f;
  // With RldTime at 2 the count runs 1, 0, -1, so a spray comes every third frame.
  if (Rld < 0.0f && ShotPower != 0.0f) {
    Rld = RldTime;
    Spray();
  }
}

void ShotParticleEmitter::Spray() {
  engine::Random& random = engine::Rand();
  const float half = Disturbance * 0.5f;
  // Zero counts too: power 3 gives four streaks.
  for (float b = ShotPower; b >= 0.0f; b -= 1.0f) {
    glm::quat turn =
        Turn(random.Range(-half, half), RightAxis()) * Turn(random.Range(-half, half), UpAxis());
    engine::GameObject* streak =
        engine::Instantiate(ShotParticle, transform().position(), transform().rotation() * turn);
    if (!streak) return;
    if (auto* line = streak->GetComponent<engine::LineRenderer>()) {
      line->SetColors(Glow(col), Glow(col));
    }
    SetParentKeepingWorld(streak->transform(), transform().parent());
  }
}

}  // namespace game
