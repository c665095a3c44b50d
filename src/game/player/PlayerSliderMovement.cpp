// The car's steering and firing from the slider: moving by the value's change, the fire rate of
// each gun and drone, the time scale while the slider is let go, and the bullets sent off from
// their pools.

#include "game/player/PlayerSliderMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SoundLevels.h"
#include "game/player/BulletPooling.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

using engine::Time;

// The furthest value the slider keeps on release, equal to the car's default side limits. It
// matters only when the sensitivity lets the slider go beyond it.
constexpr float kReleasedLimit = 4.2f;

// Puts a pooled bullet at a point and sends it off; a body snaps there instead of gliding.
void Launch(engine::GameObject& bullet, glm::vec2 at) {
  bullet.transform().SetPosition({at.x, at.y, 0.0f});
  // Activating also claims the bullet: the pool hands out inactive ones, so the next request gets
  // another.
  bullet.SetActive(true);
}

}  // namespace

// Ties names to methods, as the repeating calls and the coroutine are started and stopped by name,
// the coroutine also from CarContact.
PlayerSliderMovement::PlayerSliderMovement() {
  Bind(method::Firing, &PlayerSliderMovement::Firing);
  Bind(method::DoubleFiring, &PlayerSliderMovement::DoubleFiring);
  Bind(method::TrippleFiring, &PlayerSliderMovement::TripleFiring);
  Bind(method::MachineGunFiring, &PlayerSliderMovement::MachineGunFiring);
  Bind(method::DroneFiring, &PlayerSliderMovement::DroneFiring);
  Bind(method::BulletShootsCo, &PlayerSliderMovement::RunDoubleBullets);
}

void PlayerSliderMovement::Start() {
  engine::SettingsStore& store = engine::Settings();
  PlayerMovementSlider = gameObject().GetComponent<engine::Slider>();
  // Sensitivity sets the slider's range, and each unit of value moves the car one world unit. At 5
  // a full drag is worth 10 units, before the car's own limits.
  float s = store.GetFloat(key::Sensitivity);
  if (engine::Slider* slider = PlayerMovementSlider.get()) {
    slider->SetMinValue(-s);
    slider->SetMaxValue(s);
    slider->SetValue(0.0f);
  }
  playermanager = engine::FindObjectOfType<PlayerManager>();
  if (PlayerManager* car = playermanager.get()) {
    ChildCarAnimator = car->gameObject().GetComponentInChildren<engine::Animator>();
  }

  FireAudio = gameObject().GetComponent<engine::AudioSource>();
  IsDrone = false;
  if (store.GetInt(key::CurrentDrone) != 0) {
    dronefordronebulletposition = engine::FindWithTag(tag::Drone);
    IsDrone = true;
  }
  // Stored levels 2 to 11 become weapons 1 to 10, the same shift BulletPooling uses to fill its
  // regular pool. A stored 1 gives 0, which has no firing routine.
  CurrentWeapon = SaturatingAdd(store.GetInt(key::CurrentMainWeaponUpgrade), -1);
  if (store.GetString(key::IsSideWeaponUpgraded) == "Yes") IsSideWeaponUnlocked = true;
  if (store.GetString(key::IsTopGunUpgraded) == "Yes") IsTopGunUnLocked = true;
  doublebulletstime = PickupTable::Seconds(tpl::DoubleBulletP);
}

const char* PlayerSliderMovement::MainWeaponRoutine() const {
  if (CurrentWeapon >= 1 && CurrentWeapon <= 4) return method::Firing;
  if (CurrentWeapon >= 5 && CurrentWeapon <= 7) return method::DoubleFiring;
  if (CurrentWeapon >= 8 && CurrentWeapon <= 10) return method::TrippleFiring;
  return nullptr;
}

void PlayerSliderMovement::OnDown() {
  // Speed is restored even on a repeated press, but the return below keeps a second set of
  // repeating calls from starting.
  Time::timeScale = 1.0f;
  if (IsPressed) return;
  IsPressed = true;
  touched = true;
  // The drag is measured from here, so the car does not jump to match the slider when pressed.
  if (engine::Slider* slider = PlayerMovementSlider.get()) old = slider->value();
  if (engine::Animator* animator = ChildCarAnimator.get()) animator->SetBool(anim::IsTapped, true);

  // The arguments are the first delay and the interval. The top gun waits a full second, so a
  // shorter press fires none of its shots.
  if (const char* main = MainWeaponRoutine()) InvokeRepeating(main, 0.1f, 0.1f);
  if (IsTopGunUnLocked) InvokeRepeating(method::MachineGunFiring, 1.0f, 2.0f);
  if (IsDrone) InvokeRepeating(method::DroneFiring, 0.1f, kDroneInterval);
  if (engine::AudioSource* sound = FireAudio.get()) {
    sound->clip = BulletClip;
    sound->Play();
  }
}

void PlayerSliderMovement::OnSliderChanged() {
  // Value changes made by code outside a press, such as the reset in Start, must not steer the
  // car.
  if (!touched) return;
  engine::Slider* slider = PlayerMovementSlider.get();
  if (!slider) return;
  // Only the difference is passed on: going from 0.5 to 0.8 moves the car 0.3 to the right.
  if (PlayerManager* car = playermanager.get()) car->PlayerPosition(slider->value() - old);
  old = slider->value();
}

void PlayerSliderMovement::OnUp() {
  Time::timeScale = 0.4f;
  // Cleared before the slider is pulled back below, so that this correction cannot move the car
  // through OnSliderChanged.
  touched = false;
  IsPressed = false;
  if (engine::Slider* slider = PlayerMovementSlider.get()) {
    if (slider->value() > kReleasedLimit) {
      slider->SetValue(kReleasedLimit);
      old = kReleasedLimit;
    } else if (slider->value() < -kReleasedLimit) {
      slider->SetValue(-kReleasedLimit);
      old = -kReleasedLimit;
    }
  }
  engine::Animator* animator = ChildCarAnimator.get();
  // The car may already be hidden by now, and an animator in an inactive object is left as it is.
  if (animator && animator->gameObject().activeInHierarchy()) {
    animator->SetBool(anim::IsTapped, false);
  }
  // These conditions mirror those in OnDown. If the weapon or a flag changed during a press, a
  // repeating call could be left running.
  if (const char* main = MainWeaponRoutine()) CancelInvoke(main);
  if (IsTopGunUnLocked) CancelInvoke(method::MachineGunFiring);
  if (IsDrone) CancelInvoke(method::DroneFiring);
  if (engine::AudioSource* sound = FireAudio.get()) sound->Stop();
}

// Prefers the body's position, the one PlayerPosition writes, then the transform, and gives the
// origin when there is no car.
glm::vec2 PlayerSliderMovement::CarPosition() const {
  PlayerManager* car = playermanager.get();
  if (!car) return {0.0f, 0.0f};
  if (engine::Rigidbody2D* body = car->rb2d.get()) return body->position();
  return glm::vec2(car->transform().position());
}

void PlayerSliderMovement::FireBullet(glm::vec2 pos, float rotation) {
  BulletPooling* pools = BulletPooling::instance.get();
  engine::GameObject* bullet = pools ? pools->GetRegularBullet() : nullptr;
  if (!bullet) return;
  // Set for every shot, since a reused bullet may still hold the slant of an earlier side shot.
  bullet->transform().SetAngleZ(rotation);
  Launch(*bullet, pos);
}

// Each shot holds an x and y offset from the car and an angle. With the car at (1, -3), the shot
// {0.35, 2.1, 0} starts at (1.35, -0.9). The volley sounds once, however many bullets it has.
void PlayerSliderMovement::Volley(std::initializer_list<glm::vec3> shots) {
  BulletPooling* pools = BulletPooling::instance.get();
  // An empty pool skips the whole volley, side pair included.
  if (!pools || !pools->GetRegularBullet()) return;
  for (const glm::vec3& shot : shots) {
    glm::vec2 car = CarPosition();
    FireBullet({car.x + shot.x, car.y + shot.y}, shot.z);
  }
  // The counter starts at 1 and wraps by the remainder: three clips play in the order 1, 2, 0, 1.
  const std::shared_ptr<const engine::AudioClip>& clip =
      BulletVariants.empty() ? BulletClip : BulletVariants[nextVariant_++ % BulletVariants.size()];
  Bang(clip, 1.0f, CarPosition().x);
  if (!IsSideWeaponUnlocked) return;
  // The side pair starts 0.75 to either side, turned by opposite angles.
  for (glm::vec3 side : {glm::vec3(0.75f, 1.5f, -4.0f), glm::vec3(-0.75f, 1.5f, 4.0f)}) {
    glm::vec2 car = CarPosition();
    FireBullet({car.x + side.x, car.y + side.y}, side.z);
  }
}

void PlayerSliderMovement::Firing() {
  if (BulletShoots == 2) {
    Volley({{0.35f, 2.1f, 0.0f}, {-0.35f, 2.1f, 0.0f}});
  } else {
    Volley({{0.0f, 2.1f, 0.0f}});
  }
}

void PlayerSliderMovement::DoubleFiring() {
  if (BulletShoots == 2) {
    Volley({{0.45f, 1.8f, 0.0f}, {-0.45f, 1.8f, 0.0f}, {-0.2f, 2.2f, 0.0f}, {0.2f, 2.2f, 0.0f}});
  } else {
    Volley({{0.35f, 2.2f, 0.0f}, {-0.35f, 2.1f, 0.0f}});
  }
}

void PlayerSliderMovement::TripleFiring() {
  if (BulletShoots == 2) {
    Volley({{0.45f, 1.8f, 0.0f}, {-0.45f, 1.8f, 0.0f}, {-0.2f, 2.2f, 0.0f}, {0.2f, 2.2f, 0.0f}});
  } else {
    Volley({{0.0f, 2.3f, 0.0f}, {-0.4f, 1.8f, 0.0f}, {0.4f, 1.8f, 0.0f}});
  }
}

void PlayerSliderMovement::MachineGunFiring() {
  BulletPooling* pools = BulletPooling::instance.get();
  engine::GameObject* bullet = pools ? pools->GetMachineGunBullet() : nullptr;
  if (!bullet) return;
  glm::vec2 car = CarPosition();
  Launch(*bullet, {car.x, car.y + 2.2f});
  Bang(TopGunClip, level::kTopGun / level::kGun, car.x);
}

void PlayerSliderMovement::DroneFiring() {
  BulletPooling* pools = BulletPooling::instance.get();
  engine::GameObject* drone = dronefordronebulletposition.get();
  // A bullet is requested only when the drone exists, so a bullet in hand also means the drone can
  // be read below.
  engine::GameObject* bullet = pools && drone ? pools->GetDroneBullet() : nullptr;
  if (!bullet) return;
  glm::vec3 from = drone->transform().position();
  Launch(*bullet, {from.x, from.y + 1.0f});
  Bang(DroneClip, level::kDrone / level::kGun, from.x);
}

void PlayerSliderMovement::Bang(const std::shared_ptr<const engine::AudioClip>& clip,
                                float loudness, float x) const {
  engine::AudioSource* sound = FireAudio.get();
  if (!sound || !clip) return;
  engine::AudioMixer& mixer = engine::Engine::Get().audio();
  // Panning follows x: a shot from the middle has none, and equal distances left and right give
  // opposite values.
  sound->PlayOneShot(clip, loudness * mixer.Vary(level::kShotSpread),
                     mixer.Vary(level::kPitchSpread), level::kPanPerUnit * x);
}

// A pickup taken meanwhile makes CarContact stop and restart this routine, so the time begins anew
// instead of adding up: with 4 seconds each, a second one taken after 3 ends the effect at 7.
engine::Routine PlayerSliderMovement::RunDoubleBullets(float timeLeft) {
  const double wait = timeLeft > 0.0f ? timeLeft : doublebulletstime;
  BulletShoots = 2;
  // The end is stored because a stopped routine never reaches its last line, and OnEnable needs to
  // know what was left.
  doubleBulletsUntil_ = Time::time + wait;
  co_await engine::WaitForSeconds{wait};
  BulletShoots = 1;
}

void PlayerSliderMovement::OnEnable() {
  // A pause or a death hides the slider, which stops its routines: double bullets go on
  // for the game time they had left.
  if (BulletShoots != 2) return;
  // With the end at 20 and the slider back at 18.5, double bullets run for another 1.5 seconds.
  const double left = doubleBulletsUntil_ - Time::time;
  if (left > 0.0) {
    StartCoroutine(method::BulletShootsCo, float(left));
  } else {
    // The time ran out while the routine was stopped, so the single shot is restored here.
    BulletShoots = 1;
  }
}

}  // namespace game
