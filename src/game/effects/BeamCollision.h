#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamParam.h"

namespace game {

// Stops the straight beam of its child "BeamLine" at the first thing in its way, once, and
// leaves an impact effect there, facing back (or off the surface when Reflect is set).
class BeamCollision : public engine::Behaviour {
 public:
  bool Reflect = false;
  engine::Ref<BeamLine> BL;
  std::string HitEffect;  // template; nothing is tested without one
  bool bHit = false;
  engine::Ref<BeamParam> Params;

  void Start() override;
  void Update() override;
};

}  // namespace game
