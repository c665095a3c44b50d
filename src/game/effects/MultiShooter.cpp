/*
 * Turns presses of the fire buttons into shots and waves made from templates, tuned by the
 * BeamParam beside it. A Fire2 press keeps its shot in NowShot, HoldShot retunes that shot while
 * the button is down, and letting go marks it as Ending. Without an event system or a BeamParam,
 * nothing is fired or updated.
 */
#include "game/effects/MultiShooter.h"

#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BeamWave.h"
#include "game/effects/EffectMath.h"

namespace game {

void MultiShooter::Update() {
  const engine::EventSystem* events = engine::EventSystem::current();
  const BeamParam* param = gameObject().GetComponent<BeamParam>();
  if (!events || !param) return;
  const engine::Transform& t = transform();
  if (events->GetButtonDown(input::Fire1)) {
    engine::GameObject* shot = engine::Instantiate(Shot1, t.position(), t.rotation());
    if (auto* shotParam = shot ? shot->GetComponent<BeamParam>() : nullptr) {
      shotParam->SetBeamParam(*param);
    }
    MakeWave(*param, 0.25f);
  }
  if (events->GetButtonDown(input::Fire2)) {
    MakeWave(*param, 1.0f);
    NowShot = engine::Instantiate(Shot2, t.position(), t.rotation());
  }
  // Follows the press above, so a shot just made can be tuned in the same frame.
  if (events->GetButton(input::Fire2)) HoldShot(*param);
  if (events->GetButtonUp(input::Fire2) && NowShot) {
    if (auto* shotParam = NowShot->GetComponent<BeamParam>()) shotParam->Ending = true;
  }
}

void MultiShooter::MakeWave(const BeamParam& param, float scale) const {
  // Seen from above, the ring lies flat around the muzzle.
  engine::GameObject* wave =
      engine::Instantiate(Wave, transform().position(), transform().rotation());
  if (!wave) return;
  // On a gun of scale 2, Fire1's 0.25 makes a ring of scale 0.5.
  wave->transform().localScale = transform().localScale * scale;
  if (auto* ring = wave->GetComponent<BeamWave>()) ring->col = param.BeamColor;
}

void MultiShooter::HoldShot(const BeamParam& param) {
  engine::GameObject* shot = NowShot.get();
  auto* shotParam = shot ? shot->GetComponent<BeamParam>() : nullptr;
  // A held shot that has already gone is left at that until the next press makes another.
  if (!shotParam) return;
  if (shotParam->HeldOnShooter) SetParentKeepingWorld(shot->transform(), &transform());
  // Set after the re-parenting, so the scale counts relative to the new parent.
  shot->transform().localScale = glm::vec3(param.Scale);
  shotParam->SetBeamParam(param);
}

}  // namespace game
