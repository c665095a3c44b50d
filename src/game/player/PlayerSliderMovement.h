#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"

namespace game {

class PlayerManager;

// The steering slider: dragging moves the car sideways by exactly the change of the value;
// holding fires the weapons at normal speed, letting go slows the game to 0.4.
class PlayerSliderMovement : public engine::Behaviour {
 public:
  // Seconds between two shots of the drone, whichever it is: drones differ in damage only.
  static constexpr float kDroneInterval = 0.5f;

  engine::Ref<engine::Slider> PlayerMovementSlider;
  engine::Ref<PlayerManager> playermanager;
  engine::Ref<engine::Animator> ChildCarAnimator;
  float old = 0.0f;
  bool touched = false;
  bool IsPressed = false;

  float doublebulletstime = 4.0f;
  engine::Ref<engine::AudioSource> FireAudio;
  std::shared_ptr<const engine::AudioClip> BulletClip;
  // The volleys' sounds, taken in turn; without them every volley sounds BulletClip.
  std::vector<std::shared_ptr<const engine::AudioClip>> BulletVariants;
  // Each gun is heard at every shot, over the others: the top gun and the drone have their own.
  std::shared_ptr<const engine::AudioClip> TopGunClip, DroneClip;
  int BulletShoots = 1;
  int CurrentWeapon = 1;
  bool IsSideWeaponUnlocked = false;
  bool IsTopGunUnLocked = false;
  bool IsDrone = false;
  engine::Ref<engine::GameObject> dronefordronebulletposition;

  PlayerSliderMovement();
  void Start() override;
  void OnEnable() override;

  void OnDown();
  void OnUp();
  void OnSliderChanged();

  void Firing();
  void DoubleFiring();
  void TripleFiring();
  void MachineGunFiring();
  void DroneFiring();
  void FireBullet(glm::vec2 pos, float rotation);
  // Double bullets for doublebulletstime, or for what was left of them (timeLeft > 0).
  engine::Routine RunDoubleBullets(float timeLeft);

 private:
  // The main weapon's repeating call for this run's level, or none.
  const char* MainWeaponRoutine() const;
  glm::vec2 CarPosition() const;
  // One main-weapon volley: the pattern's shots, then the side pair.
  void Volley(std::initializer_list<glm::vec3> shots);
  // One shot's sound on FireAudio, at `loudness` times the main gun's, never twice the same,
  // placed by the x it is fired from.
  void Bang(const std::shared_ptr<const engine::AudioClip>& clip, float loudness, float x) const;

  double doubleBulletsUntil_ = 0.0;  // game time
  size_t nextVariant_ = 1;           // the press itself sounds BulletClip, the first of them
};

}  // namespace game
