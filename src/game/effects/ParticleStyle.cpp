/*
 * Takes colour and size once, at start, from the BeamParam that OfRoot finds; Scale multiplies the
 * particle size already set, which serves as the base.
 */
#include "game/effects/ParticleStyle.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/BeamParam.h"
#include "game/effects/EffectMath.h"

namespace game {

void ParticleStyle::Start() {
  const BeamParam* param = BeamParam::OfRoot(gameObject());
  auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
  if (!param || !particles) return;
  particles->startColor = Glow(param->BeamColor);
  particles->particleSize *= param->Scale;
}

}  // namespace game
