/*
 * Hands the root's beam settings down to a part's own BeamParam once, at Start, so later changes
 * on the root do not reach that copy.
 */
#include "game/effects/BeamParam.h"

#include "engine/core/GameObject.h"

namespace game {

void BeamParam::SetBeamParam(const BeamParam& param) {
  BeamColor = param.BeamColor;
  AnimationSpeed = param.AnimationSpeed;
  Scale = param.Scale;
  MaxLength = param.MaxLength;
}

BeamParam* BeamParam::OfRoot(const engine::GameObject& object) {
  const engine::Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  return root->gameObject().GetComponent<BeamParam>();
}

void BeamParam::Start() {
  // The root finds itself here and has nothing to copy.
  if (BeamParam* root = OfRoot(gameObject()); root && root != this) SetBeamParam(*root);
}

}  // namespace game
