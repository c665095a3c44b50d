#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/BulletTarget.h"

namespace game {

class RunState;

// A traffic vehicle: drives down its lane at a speed for the distance driven, takes damage from
// the player's bullets, bumps the car, and when destroyed explodes, shows its score, drops coins
// or a pickup and hands its lane back to the spawner.
class EnemyVehicle : public BulletTarget {
 public:
  // Every vehicle's speed while a boost is on.
  static constexpr float kBoostSpeed = -30.0f;

  int KillScoreOfThis = 20;
  float DestroyMeAfterBullets = 10.0f;
  // The health bar over the vehicle and its fill, which shrinks from the right.
  engine::Ref<engine::GameObject> VehicleLifeBar;
  engine::Ref<engine::GameObject> VehicleLifefillimage;
  float Speed = -5.0f;
  float BottomOffscreenSpeed = -7.0f;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::SpriteRenderer> spriterenderer;
  engine::Ref<engine::BoxCollider2D> boxcollider2d;
  float bulletshits = 10.0f;
  float speed = -5.0f;
  float Detucted = 0.0f;
  engine::Ref<RunState> run;
  int VehicleNumber = 1;

  EnemyVehicle();
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool TakeBullet(engine::GameObject& bullet) override;

  void ResetAt(float x, float y);
  void Boosting();
  void NotBoosting(float x, float y) { ResetAt(x, y); }
  void DestroyMe();
  void AdjustSpeed();
  engine::Routine GenerateCoins();

  // Damage of a drone bullet for the drone owned.
  static float DroneDamage(int drone);

 private:
  void FindParts();
  void Hit(float damage);
  void Kill(bool byBoost);
  void Drop(bool byBoost);
  void ShowBar(float fill);
  void SetFill(float fill);
};

}  // namespace game
