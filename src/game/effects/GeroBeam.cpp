/*
 * Simulates a beam that bends behind a turning gun, as a chain of LRSize segments. Each Update
 * fades or fires, lets the beam grow, shifts the directions along the chain, cuts the length at
 * the first obstacle and then passes the results to the line, flash, emitter and hit spot. F_Vec
 * holds the directions, and NowLength is the visible part of MaxLength, from 0 to 1. Trail must
 * run before StopAtObstacle, which casts along the directions it has just shifted.
 */
#include "game/effects/GeroBeam.h"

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

void GeroBeam::Start() {
  BP = gameObject().GetComponent<BeamParam>();
  NowLength = 0.0f;
  LRSize = 16;
  LR = gameObject().GetComponent<engine::LineRenderer>();
  HitObj = ChildComponent<GeroBeamHit>(gameObject(), obj::GeroBeamHit);
  SHP_Emitter = ChildComponent<ShotParticleEmitter>(gameObject(), obj::ShotParticleEmitter);
  if (engine::Transform* flash = transform().Find(obj::BeamFlash)) {
    Flash = &flash->gameObject();
    FlashSize = flash->localScale.x;
  }
  F_Vec.assign(LRSize + 1, Forward(transform().rotation()));
}

void GeroBeam::Update() {
  if (!BP || F_Vec.empty()) return;
  FadeOrFire();
  // Growth resumes from wherever the last obstacle cut the beam, so it lengthens again by steps
  // once the way is free.
  NowLength = std::min(1.0f, NowLength + AddLength);
  if (engine::LineRenderer* line = LR.get()) {
    line->SetWidth(Width * BP->Scale, Width * BP->Scale);
    line->SetColors(Glow(BP->BeamColor), Glow(BP->BeamColor));
  }
  MaxLength = BP->MaxLength;
  Trail();
  // A faded beam casts no ray, so its hit spot goes dark while the object waits to be destroyed.
  const bool hit = Width >= kGone && StopAtObstacle(MaxLength / LRSize);
  if (Flash) {
    if (auto* wiggle = Flash->GetComponent<ScaleWiggle>()) {
      wiggle->DefScale = glm::vec3(FlashSize * Width * 5.0f);
    }
  }
  if (HitObj) HitObj->SetViewPat(hit && !BP->bEnd);
  Paint();
}

// While ending, both Scale and Width shrink to 0.9 a frame, so the drawn width, their product,
// falls to 0.81. The removing_ flag lets the delayed destroy be asked for only once.
void GeroBeam::FadeOrFire() {
  if (!BP->bEnd) {
    if (SHP_Emitter) SHP_Emitter->ShotPower = 1.0f;
    return;
  }
  BP->Scale *= 0.9f;
  if (SHP_Emitter) SHP_Emitter->ShotPower = 0.0f;
  Width *= 0.9f;
  if (Width < kGone && !removing_) {
    removing_ = true;
    engine::Destroy(&gameObject(), 2.0f);
  }
}

void GeroBeam::Trail() {
  // Copies from the far end back, so no direction is overwritten before it has moved on. Segment k
  // then points where the gun pointed k frames ago.
  for (int k = LRSize - 2; k >= 0; --k) F_Vec[k + 1] = F_Vec[k];
  F_Vec[0] = Forward(transform().rotation());
  F_Vec[LRSize] = F_Vec[LRSize - 1];
  engine::LineRenderer* line = LR.get();
  if (!line) return;
  const float s = MaxLength / LRSize;
  glm::vec3 point = transform().position();
  line->SetPositionCount(LRSize);
  for (int k = 0; k < LRSize; ++k) {
    line->SetPosition(k, point);
    point += s * F_Vec[k];
  }
}

bool GeroBeam::StopAtObstacle(float s) {
  const engine::Physics2D& physics = engine::Engine::Get().physics();
  const uint32_t mask = BeamRayMask();
  // The grown length counted in segments: a NowLength of 0.3 gives 4.8, so four segments are cast
  // whole, the fifth for 0.8 of its length and the rest not at all.
  NowLengthGlobal = LRSize * NowLength;
  glm::vec3 start = transform().position();
  for (int j = 0; j < LRSize; ++j) {
    const float r = std::min(1.0f, NowLengthGlobal - j);
    if (r <= 0.0f) break;
    auto hit = physics.RayCast(glm::vec2(start), glm::vec2(F_Vec[j]), s * r, mask);
    if (hit) {
      // With MaxLength 32 and segments of 2, a hit 1 unit into segment 3 leaves 7 / 32, about
      // 0.22.
      NowLength = (s * j + hit->distance) / MaxLength;
      if (GeroBeamHit* spot = HitObj.get()) {
        spot->transform().SetPosition(glm::vec3(hit->point, start.z));
        spot->transform().SetRotation(transform().rotation() * Turn(180.0f, UpAxis()));
      }
      return true;
    }
    start += s * F_Vec[j];
  }
  return false;
}

// Comes after the ray, so the line shows the length already cut at the obstacle.
void GeroBeam::Paint() {
  const engine::Color hot = BP->BeamColor * 2.0f;
  if (engine::LineRenderer* line = LR.get()) {
    line->textureOffset =
        static_cast<float>(engine::Time::frameCount) * -0.05f * BP->AnimationSpd * 10.0f;
    line->visibleLength = NowLength;
  }
  if (Flash) SetMaterialColor(*Flash, hot);
  if (SHP_Emitter) SHP_Emitter->col = hot;
  if (HitObj) HitObj->col = hot;
}

}  // namespace game
