#pragma once

namespace engine {
class Templates;
}

namespace game {

// The shots of the effects demonstration and what they leave: the straight beam and its
// impact, the held bending beam with its sparks and streaks, and the shock-wave ring.
class BeamTemplates {
 public:
  // Drawing order in the world: floor, targets, then the light above them.
  static constexpr int kFloorOrder = 0;
  static constexpr int kTargetOrder = 10;
  static constexpr int kBeamOrder = 20;
  static constexpr int kWaveOrder = 24;
  static constexpr int kSparkOrder = 26;
  static constexpr int kTurretOrder = 30;
  static constexpr int kFlashOrder = 34;

  static void Register(engine::Templates& templates);
};

}  // namespace game
