#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sound effects, synthesized on first use and kept.
class SoundLibrary {
 public:
  static constexpr int kShotVariants = 4;
  // The player's gun, one volley: a variant, counted round.
  static std::shared_ptr<const engine::AudioClip> Shot(int variant = 0);
  static std::shared_ptr<const engine::AudioClip> TopGun();     // the roof gun's heavy round
  static std::shared_ptr<const engine::AudioClip> DroneShot();  // the drone's light zap
  static std::shared_ptr<const engine::AudioClip> Explosion();
  static std::shared_ptr<const engine::AudioClip> Blast();           // a vehicle's short kill blast
  static std::shared_ptr<const engine::AudioClip> Coin();            // pickup blip
  static std::shared_ptr<const engine::AudioClip> Countdown();       // three beeps and a higher go
  static std::shared_ptr<const engine::AudioClip> Click();           // UI button
  static std::shared_ptr<const engine::AudioClip> Refuse();          // purchase refused
  static std::shared_ptr<const engine::AudioClip> Buy();             // cash register
  static std::shared_ptr<const engine::AudioClip> PowerUp();         // rising sweep
  static std::shared_ptr<const engine::AudioClip> Hit();             // metal bump
  static std::shared_ptr<const engine::AudioClip> Warning();         // boss siren
  static std::shared_ptr<const engine::AudioClip> MissileWarning();  // beeping, loops cleanly
};

}  // namespace game
