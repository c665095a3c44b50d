#pragma once

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace game {

// The effects demonstration: a marquee of chasing lamps over a test range where a turret
// fires straight and bending beams at armoured targets, with sliders that tune the beam.
class EffectsScene {
 public:
  static constexpr int kNoBeamHitLayer = 12;

  // The scene, its templates and the layer the beams pass through.
  static void Register(engine::Engine& engine);
  static void Build(engine::World& world);
};

}  // namespace game
