#pragma once

namespace engine {
class Templates;
}  // namespace engine

namespace game {

// The templates of one-off effects: a vehicle's explosion, a tank's bigger one, the blasts that
// shake a beaten boss's wreck, and the bang that goes with them. Each removes itself when it is
// over.
class EffectTemplates {
 public:
  // Above vehicles, bullets and gear.
  static constexpr int kExplosionOrder = 40;
  static constexpr float kExplosionLength = 0.6f;  // game seconds
  static constexpr float kTankExplosionLength = 0.9f;
  static constexpr float kTankExplosionScale = 2.0f;
  static constexpr float kBossBlastLength = 0.7f;
  static constexpr float kBossBlastScale = 1.4f;
  // The countdown that plays when a continued run starts again.
  static constexpr const char* kCountdownSfx = "CountdownSfx";

  static void Register(engine::Templates& templates);
};

}  // namespace game
