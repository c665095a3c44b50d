/*
 * Runs the ring's growth off AnmTime, which follows game time, while the turn is a fixed angle per
 * frame. Start records the ring's own outer size, which Update adds to MaxScale.
 */
#include "game/effects/BeamWave.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "game/effects/EffectMath.h"
#include "game/effects/WaveRing.h"

namespace game {

void BeamWave::Start() {
  if (auto* wave = gameObject().GetComponent<WaveRing>()) {
    DefOutSize = wave->OutSize;
    wave->InSize = 0.0f;
  }
  transform().localRotation =
      transform().localRotation * Turn(engine::Rand().Range(0.0f, 360.0f), UpAxis());
  SetMaterialColor(gameObject(), engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void BeamWave::Update() {
  AnmTime += engine::Time::deltaTime * AnmSpd;
  transform().localRotation = transform().localRotation * Turn(RotateSpd, UpAxis());
  if (auto* wave = gameObject().GetComponent<WaveRing>()) {
    // Both sizes rush out and then ease: at AnmTime 0.1 the factors are already about 0.57 and
    // 0.61. The exponents must stay whole, because AnmTime passes 1 on the last frame and a
    // negative base with a fractional power gives NaN.
    wave->InSize = 1.0f - std::pow(1.0f - AnmTime, 8.0f);
    wave->OutSize = (MaxScale + DefOutSize) * (1.0f - std::pow(1.0f - AnmTime, 9.0f));
  }
  SetMaterialColor(gameObject(), col);
  if (AnmTime > 1.0f) engine::Destroy(&gameObject());
}

}  // namespace game
