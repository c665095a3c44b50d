#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Two rows of lamps that chase for ever: one group of each row is lit (shown) at a time and the
// lit group steps along its row, the small row by pairs every 0.5 s, the large row by groups of
// five (the last two of four) every 0.3 s. Every step sets every lamp of its row, so a lamp
// switched from outside is put right at the next step.
class LightChaser : public engine::Behaviour {
 public:
  using Lamp = engine::Ref<engine::GameObject>;
  static constexpr int kPairs = 4;
  static constexpr int kGroups = 8;
  static constexpr float kPairStep = 0.5f;
  static constexpr float kGroupStep = 0.3f;

  // The lamps l1 ... l8 and L1 ... L38: SmallLamps[0] is l1, LargeLamps[37] is L38.
  std::array<Lamp, 2 * kPairs> SmallLamps;
  std::array<Lamp, 38> LargeLamps;

  LightChaser();
  void Start() override;
  engine::Routine ChaseSmallRow();
  engine::Routine ChaseLargeRow();

 private:
  void LightPair(int p);
  void LightGroup(int g);
};

}  // namespace game
