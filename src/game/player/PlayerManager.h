#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RunState;

// The player's car: dressed in the owned gear and paint, moved sideways by the steering; what it
// meets does its work through the thing's CarContact.
class PlayerManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  float PlayerMaxLeft = -4.2f;
  float PlayerMaxRight = 4.2f;
  engine::Ref<engine::Rigidbody2D> rb2d;
  ObjectRef Pistols, MachineGun, Armor;
  std::shared_ptr<engine::Sprite> Paint1Sprite, Paint2Sprite, Paint3Sprite, Paint4Sprite;
  engine::Ref<engine::SpriteRenderer> CarImage;
  ObjectRef NoCollision;
  engine::Ref<RunState> run;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnParticleCollision(engine::GameObject& other) override;

  void PlayerPosition(float position);
  void OnGameOverPlayer();

 private:
  glm::vec3 Position() const;
};

}  // namespace game
