#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class BeamParam;

// The demonstration's gun. "Fire1" shoots a straight beam with a small shock wave; "Fire2"
// starts a held shot with a big one, keeps it on the gun, sized and tuned like the gun while
// held, and ends it when let go.
class MultiShooter : public engine::Behaviour {
 public:
  std::string Shot1;  // templates
  std::string Shot2;
  std::string Wave;
  engine::Ref<engine::GameObject> NowShot;

  void Update() override;

 private:
  void MakeWave(const BeamParam& param, float scale) const;
  void HoldShot(const BeamParam& param);
};

}  // namespace game
