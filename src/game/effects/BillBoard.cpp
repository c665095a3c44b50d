#include "game/effects/BillBoard.h"

#include "engine/core/Random.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ServiceCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void BillBoard::Awake() { RndRotate = engine::Rand().Value() * RandomRotate; }

void BillBoard::Update() {
  engine::Camera* camera = LookAtCam ? LookAtCam.get() : engine::FindObjectOfType<engine::Camera>();
  if (!camera) return;
  // The camera looks down the view axis, so facing it is taking its rotation.
  transform().SetRotation(camera->transform().rotation() * Turn(RndRotate, UpAxis()));
}

}  // namespace game
