/*
 * Life drives the whole beam: it rises by a fixed amount each frame, and Redraw derives the width
 * and length from it until it passes 1 and the object is destroyed.
 */
#include "game/effects/BeamLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "game/effects/EffectMath.h"

namespace game {

void BeamLine::StopLength(float length) {
  NowLength = length;
  Stopping = true;
}

void BeamLine::Start() {
  line = gameObject().GetComponent<engine::LineRenderer>();
  // The colours are handed over only here, so BeamColor must be set before Start.
  if (line) line->SetColors(Glow(BeamColor), Glow(BeamColor));
  Stopping = false;
  Life = 0.0f;
  NowLength = 0.0f;
  Redraw();
}

void BeamLine::Update() {
  Life += AnimationSpeed;
  if (Life > 1.0f) engine::Destroy(&gameObject());
  Redraw();
}

void BeamLine::Redraw() {
  // At Life 0.5 a MaxLength of 32 gives 16; a stopped beam keeps the length StopLength gave it.
  if (!Stopping) NowLength = Lerp(0.0f, MaxLength, Life);
  engine::LineRenderer* lr = line.get();
  if (!lr) return;
  const float width = Lerp(StartSize, 0.0f, Life);
  lr->SetWidth(width, width);
  const glm::vec3 from = transform().position();
  lr->SetPositionCount(2);
  lr->SetPosition(0, from);
  lr->SetPosition(1, from + Forward(transform().rotation()) * NowLength);
}

}  // namespace game
