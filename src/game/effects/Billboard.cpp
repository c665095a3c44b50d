#include "game/effects/Billboard.h"

#include "engine/core/Random.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ServiceCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void Billboard::Awake() { Roll = engine::Rand().Value() * RandomRotate; }

void Billboard::Update() {
  engine::Camera* camera =
      FacedCamera ? FacedCamera.get() : engine::FindObjectOfType<engine::Camera>();
  if (!camera) return;
  // The camera looks down the view axis, so facing it is taking its rotation.
  transform().SetRotation(camera->transform().rotation() * Turn(Roll, UpAxis()));
}

}  // namespace game
