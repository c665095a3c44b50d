/*
 * Copies the root's settings into the line once, at Start. Half of Scale becomes the starting
 * width, so Scale 1 gives 0.5; without both components the line keeps its own values.
 */
#include "game/effects/BeamLineStyle.h"

#include "engine/core/GameObject.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamParam.h"

namespace game {

void BeamLineStyle::Start() {
  const BeamParam* param = BeamParam::OfRoot(gameObject());
  auto* line = gameObject().GetComponent<BeamLine>();
  if (!param || !line) return;
  line->BeamColor = param->BeamColor;
  line->StartSize = param->Scale * 0.5f;
  line->AnimationSpeed = param->AnimationSpeed;
  line->MaxLength = param->MaxLength;
}

}  // namespace game
