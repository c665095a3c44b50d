/*
 * Takes its settings once, at start, from the BeamParam that OfRoot finds: the sprite and light
 * get its colour, and the light's range is multiplied by its Scale. With none, both stay as they
 * are.
 */
#include "game/effects/FlashStyle.h"

#include "engine/core/GameObject.h"
#include "engine/render/PointLight.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/BeamParam.h"
#include "game/effects/EffectMath.h"

namespace game {

void FlashStyle::Start() {
  const BeamParam* param = BeamParam::OfRoot(gameObject());
  if (!param) return;
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
    sprite->color = Glow(param->BeamColor);
  }
  if (auto* light = gameObject().GetComponent<engine::PointLight>()) {
    light->color = Glow(param->BeamColor);
    light->range *= param->Scale;
  }
}

}  // namespace game
