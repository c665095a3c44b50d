/*
 * Shows or hides the sparks and flash at a beam's end. Start finds the children and silences them,
 * SetViewPat switches them, and Update recolours them every frame from col, which the beam sets.
 */
#include "game/effects/GeroBeamHit.h"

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

void GeroBeamHit::Start() {
  col = engine::Color{};
  ParticleA = Child(gameObject(), obj::GeroParticleA);
  ParticleB = Child(gameObject(), obj::GeroParticleB);
  HitFlash = Child(gameObject(), obj::BeamFlash);
  PatA = StreamOf(ParticleA);
  PatB = StreamOf(ParticleB);
  // The exchange keeps the configured rate while stopping the stream. SetViewPat needs that saved
  // rate to start it flowing again.
  if (PatA) PatA_rate = std::exchange(PatA->emissionRate, 0.0f);
  if (PatB) PatB_rate = std::exchange(PatB->emissionRate, 0.0f);
  if (HitFlash) HitFlash->SetActive(false);
}

void GeroBeamHit::SetViewPat(bool b) {
  // Setting the rate to zero stops new sparks without deactivating the stream's object, whereas
  // the flash is switched off whole.
  if (PatA) PatA->emissionRate = b ? PatA_rate : 0.0f;
  if (PatB) PatB->emissionRate = b ? PatB_rate : 0.0f;
  if (HitFlash) HitFlash->SetActive(b);
}

void GeroBeamHit::Update() {
  const engine::Rgba tint = Glow(col);
  if (PatA) PatA->startColor = tint;
  if (PatB) PatB->startColor = tint;
  if (HitFlash) SetMaterialColor(*HitFlash, col * 1.5f);
}

}  // namespace game
