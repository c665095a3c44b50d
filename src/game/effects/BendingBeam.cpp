/*
 * Bends a beam by remembering its recent directions and laying one segment along each. Update
 * fades or fires, grows the length, rebuilds the path and then tests it for obstacles. The order
 * matters: the test walks the directions Trail has just shifted, and Paint shows the length the
 * test may have cut. NowLength, a fraction of MaxLength, links these steps.
 */
#include "game/effects/BendingBeam.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/effects/EffectMath.h"
#include "game/effects/ScaleWiggle.h"

namespace game {

namespace {

constexpr float kGone = 0.01f;  // a width below this is no beam

template <class T>
T* ChildComponent(const engine::GameObject& parent, const char* name) {
  engine::Transform* child = parent.transform().Find(name);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void BendingBeam::Start() {
  Params = gameObject().GetComponent<BeamParam>();
  NowLength = 0.0f;
  Segments = 16;
  Line = gameObject().GetComponent<engine::LineRenderer>();
  Hit = ChildComponent<BendingBeamHit>(gameObject(), obj::GeroBeamHit);
  Sparks = ChildComponent<ShotParticleEmitter>(gameObject(), obj::ShotParticleEmitter);
  if (engine::Transform* flash = transform().Find(obj::BeamFlash)) {
    Flash = &flash->gameObject();
    FlashSize = flash->localScale.x;
  }
  // Filled with the present aim, so the beam starts out straight.
  AimHistory.assign(Segments + 1, Forward(transform().rotation()));
}

void BendingBeam::Update() {
  if (!Params || AimHistory.empty()) return;
  FadeOrFire();
  NowLength = std::min(1.0f, NowLength + AddLength);
  if (engine::LineRenderer* line = Line.get()) {
    line->SetWidth(Width * Params->Scale, Width * Params->Scale);
    line->SetColors(Glow(Params->BeamColor), Glow(Params->BeamColor));
  }
  MaxLength = Params->MaxLength;
  Trail();
  // A beam thinned below kGone casts no rays, so it neither stops at anything nor moves the hit
  // spot.
  const bool hit = Width >= kGone && StopAtObstacle(MaxLength / Segments);
  if (Flash) {
    if (auto* wiggle = Flash->GetComponent<ScaleWiggle>()) {
      wiggle->DefScale = glm::vec3(FlashSize * Width * 5.0f);
    }
  }
  if (Hit) Hit->ShowSparks(hit && !Params->Ending);
  Paint();
}

void BendingBeam::FadeOrFire() {
  if (!Params->Ending) {
    if (Sparks) Sparks->ShotPower = 1.0f;
    return;
  }
  // The drawn width is Width times Scale, so both factors together take it to 0.81 of itself each
  // frame. Width alone, starting from 10, drops below kGone after 66 frames.
  Params->Scale *= 0.9f;
  if (Sparks) Sparks->ShotPower = 0.0f;
  Width *= 0.9f;
  // The flag keeps the delayed destroy from being requested again on each later frame.
  if (Width < kGone && !removing_) {
    removing_ = true;
    engine::Destroy(&gameObject(), 2.0f);
  }
}

void BendingBeam::Trail() {
  // Shifts from the old end, so no direction is overwritten before it has been copied.
  for (int k = Segments - 2; k >= 0; --k) AimHistory[k + 1] = AimHistory[k];
  AimHistory[0] = Forward(transform().rotation());
  AimHistory[Segments] = AimHistory[Segments - 1];
  engine::LineRenderer* line = Line.get();
  if (!line) return;
  const float s = MaxLength / Segments;
  glm::vec3 point = transform().position();
  line->SetPositionCount(Segments);
  for (int k = 0; k < Segments; ++k) {
    line->SetPosition(k, point);
    point += s * AimHistory[k];
  }
}

bool BendingBeam::StopAtObstacle(float s) {
  const engine::Physics2D& physics = engine::Engine::Get().physics();
  const uint32_t mask = BeamRayMask();
  SegmentsOut = Segments * NowLength;
  glm::vec3 start = transform().position();
  for (int j = 0; j < Segments; ++j) {
    // With 16 segments and NowLength 0.1, SegmentsOut is 1.6: the first segment is tested whole,
    // the second over 0.6 of its length, and the third ends the loop.
    const float r = std::min(1.0f, SegmentsOut - j);
    if (r <= 0.0f) break;
    auto hit = physics.RayCast(glm::vec2(start), glm::vec2(AimHistory[j]), s * r, mask);
    if (hit) {
      // Turns the distance back into a fraction: a hit 1 unit into the second segment, with s 2
      // and MaxLength 32, gives 3 / 32. Update adds AddLength again next frame, so the beam
      // regrows once the way is clear.
      NowLength = (s * j + hit->distance) / MaxLength;
      if (BendingBeamHit* spot = Hit.get()) {
        spot->transform().SetPosition(glm::vec3(hit->point, start.z));
        spot->transform().SetRotation(transform().rotation() * Turn(180.0f, UpAxis()));
      }
      return true;
    }
    start += s * AimHistory[j];
  }
  return false;
}

void BendingBeam::Paint() {
  const engine::Color hot = Params->BeamColor * 2.0f;
  if (engine::LineRenderer* line = Line.get()) {
    line->textureOffset =
        static_cast<float>(engine::Time::frameCount) * -0.05f * Params->AnimationSpeed * 10.0f;
    line->visibleLength = NowLength;
  }
  if (Flash) SetMaterialColor(*Flash, hot);
  if (Sparks) Sparks->col = hot;
  if (Hit) Hit->col = hot;
}

}  // namespace game
