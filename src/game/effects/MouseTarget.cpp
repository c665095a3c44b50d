#include "game/effects/MouseTarget.h"

#include "engine/platform/FindObjectOfType.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/effects/EffectMath.h"

namespace game {

void MouseTarget::Update() {
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::Camera* camera = engine::FindObjectOfType<engine::Camera>();
  if (!events || !camera || !events->pointerPosition()) return;
  // From above, the ray through the pointer meets the world at one point: look towards it.
  const glm::vec2 from(transform().position());
  const glm::vec2 way = camera->CanvasToWorld(*events->pointerPosition()) - from;
  const float distance = glm::length(way);
  if (!(distance > 1e-4f)) return;
  const glm::vec2 target = from + kReach * way / distance;
  transform().SetRotation(LookRotation(target - from));
}

}  // namespace game
