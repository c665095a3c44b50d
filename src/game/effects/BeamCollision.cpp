/*
 * Casts a ray along the beam's forward each frame until the growing beam reaches something, then
 * cuts the beam there and spawns the impact effect. Start looks up the child beam and the root's
 * settings, and the new effect takes those settings over.
 */
#include "game/effects/BeamCollision.h"

#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/effects/EffectMath.h"

namespace game {

void BeamCollision::Start() {
  engine::Transform* line = transform().Find(obj::BeamLine);
  BL = line ? line->gameObject().GetComponent<BeamLine>() : nullptr;
  Params = BeamParam::OfRoot(gameObject());
}

void BeamCollision::Update() {
  if (HitEffect.empty() || bHit || !BL) return;
  const glm::vec2 forward(Forward(transform().rotation()));
  auto hit =
      engine::Engine::Get().physics().RayCast(glm::vec2(transform().position()), forward,
                                              engine::Physics2D::kMaxRayDistance, BeamRayMask());
  // The ray looks further than the beam has grown, so something still ahead of its tip is left for
  // a later frame.
  if (!hit || hit->distance >= BL->NowLength) return;
  BL->StopLength(hit->distance);
  // Set before the effect is made, so a failed Instantiate is not tried again.
  bHit = true;
  const glm::quat facing = Reflect ? LookRotation(glm::reflect(forward, hit->normal))
                                   : transform().rotation() * Turn(180.0f, UpAxis());
  engine::GameObject* effect =
      engine::Instantiate(HitEffect, glm::vec3(hit->point, transform().position().z), facing);
  if (!effect) return;
  auto* param = effect->GetComponent<BeamParam>();
  if (param && Params) param->SetBeamParam(*Params);
  effect->transform().localScale = transform().localScale;
}

}  // namespace game
