#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/art/PropArt.h"

namespace game {

// The game's sprites, made once per run of the app and shared by every scene. Their pixels are
// drawn the first time something shows them.
class SpriteLibrary {
 public:
  static std::shared_ptr<engine::Sprite> Title();
  static std::shared_ptr<engine::Sprite> Road(int theme);
  // Starts drawing every road on worker threads. A road takes longer to draw than a frame lasts
  // and a run shows one in its first frame, so a launch that draws has them ready by its first
  // run.
  static void DrawRoadsAhead();
  static std::shared_ptr<engine::Sprite> PlayerCar(int car, int paint);
  static std::shared_ptr<engine::Sprite> Traffic(int kind, int paint);
  static std::shared_ptr<engine::Sprite> Boss(int kind);
  static std::shared_ptr<engine::Sprite> BossPortrait(int kind);  // with its turret
  static std::shared_ptr<engine::Sprite> BossTurret(int kind);
  static std::shared_ptr<engine::Sprite> Drone(int kind);
  static std::shared_ptr<engine::Sprite> Hurdle(int theme);
  static std::shared_ptr<engine::Sprite> Bullet(int color);
  static std::shared_ptr<engine::Sprite> Coin();
  static std::shared_ptr<engine::Sprite> Diamond();
  static std::shared_ptr<engine::Sprite> Key();
  static std::shared_ptr<engine::Sprite> Pickup(PropArt::Pickup kind);
  static std::shared_ptr<engine::Sprite> Shell();
  static std::shared_ptr<engine::Sprite> Missile();
  static std::shared_ptr<engine::Sprite> WarningSign();
  static std::shared_ptr<engine::Sprite> WarningStrip();
  static std::shared_ptr<engine::Sprite> Explosion(int frame);
  static std::shared_ptr<engine::Sprite> Debris(int piece);
  static std::shared_ptr<engine::Sprite> Icon(PropArt::Icon icon);
  static std::shared_ptr<engine::Sprite> SidePistols();
  static std::shared_ptr<engine::Sprite> TopGun();
  static std::shared_ptr<engine::Sprite> ArmourPlating();
  static std::shared_ptr<engine::Sprite> Shield();
  static std::shared_ptr<engine::Sprite> MuzzleFlash();

 private:
  // Returns the sprite stored under key, or makes and stores one from generator at pixelsPerUnit
  // pixels to a world unit.
  static std::shared_ptr<engine::Sprite> Cached(const std::string& key,
                                                engine::Sprite::Generator generator,
                                                float pixelsPerUnit);
};

}  // namespace game
