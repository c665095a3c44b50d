#include "game/effects/ShotStreak.h"

#include "engine/core/GameObject.h"
#include "game/effects/EffectMath.h"

namespace game {

void ShotStreak::Start() {
  Line = gameObject().GetComponent<engine::LineRenderer>();
  width = 1.0f;
  length = 0.0f;
  time = 0.0f;
  // Its heading in its parent's frame, so that the streak turns with the beam it came from.
  heading = Forward(transform().localRotation);
  Redraw();
}

void ShotStreak::Update() {
  Redraw();
  width = Lerp(width, 0.0f, time * time);
  length += 0.1125f;
  time += 0.05f;
}

void ShotStreak::Redraw() {
  const engine::Transform* parent = transform().parent();
  engine::LineRenderer* line = Line.get();
  if (!parent || !line) return;
  const glm::vec3 scale = parent->lossyScale();
  // The parent's scale along its forward.
  const glm::vec3 direction = parent->rotation() * heading * scale.y;
  const glm::vec3 from = parent->position();
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, from + direction * length);
  line->SetWidth(scale.x * width, scale.x * width);
}

}  // namespace game
