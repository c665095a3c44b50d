/*
 * Switches the sparks by swapping emission rates and the flash by its active state. Start finds
 * the parts and turns them off; the beam then calls ShowSparks and sets col as it updates, and
 * Update spreads that colour over the parts.
 */
#include "game/effects/BendingBeamHit.h"

#include <utility>

#include "game/core/Names.h"
#include "game/effects/EffectMath.h"

namespace game {

namespace {

engine::GameObject* Child(const engine::GameObject& parent, const char* name) {
  engine::Transform* child = parent.transform().Find(name);
  return child ? &child->gameObject() : nullptr;
}

engine::ParticleSystem* StreamOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void BendingBeamHit::Start() {
  col = engine::Color{};
  ParticleA = Child(gameObject(), obj::GeroParticleA);
  ParticleB = Child(gameObject(), obj::GeroParticleB);
  HitFlash = Child(gameObject(), obj::BeamFlash);
  SparksA = StreamOf(ParticleA);
  SparksB = StreamOf(ParticleB);
  // The stream's own rate has to be saved before it is zeroed, as ShowSparks restores it from
  // here.
  if (SparksA) RateA = std::exchange(SparksA->emissionRate, 0.0f);
  if (SparksB) RateB = std::exchange(SparksB->emissionRate, 0.0f);
  if (HitFlash) HitFlash->SetActive(false);
}

// Has no effect before Start, which fills in the parts.
void BendingBeamHit::ShowSparks(bool b) {
  if (SparksA) SparksA->emissionRate = b ? RateA : 0.0f;
  if (SparksB) SparksB->emissionRate = b ? RateB : 0.0f;
  if (HitFlash) HitFlash->SetActive(b);
}

void BendingBeamHit::Update() {
  const engine::Rgba tint = Glow(col);
  if (SparksA) SparksA->startColor = tint;
  if (SparksB) SparksB->startColor = tint;
  // BendingBeam passes col at twice the beam's colour, so the flash ends up at three times it.
  if (HitFlash) SetMaterialColor(*HitFlash, col * 1.5f);
}

}  // namespace game
