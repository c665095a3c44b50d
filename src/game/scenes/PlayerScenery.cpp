// Builds the player's side of a run scene: the cars with their gear and firing looks, the drones,
// the bullet pools and the zone that takes missed bullets back.

#include "game/scenes/PlayerScenery.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/art/CarArt.h"
#include "game/art/DroneArt.h"
#include "game/art/PropArt.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/player/BulletPooling.h"
#include "game/player/Drone.h"
#include "game/player/MoveBullet.h"
#include "game/player/PlayerManager.h"
#include "game/player/RemoveBullet.h"

namespace game {

namespace {

using engine::GameObject;

// Hangs a sprite on the car as a child, at an offset local to the car, and leaves it switched off.
// A car therefore starts bare, and the caller needs the returned pointer to show the part later.
GameObject* Gear(engine::World& world, GameObject* car, const std::string& name,
                 std::shared_ptr<engine::Sprite> sprite, glm::vec2 at, int order) {
  GameObject* part = world.CreateObject(name, car);
  part->transform().localPosition = {at.x, at.y, 0.0f};
  part->AddComponent<engine::SpriteRenderer>(std::move(sprite), order);
  part->SetActive(false);
  return part;
}

// Muzzle flashes that flicker while the player holds the slider: the "IsTapped" flag.
void AddFiringLook(engine::World& world, GameObject* car) {
  GameObject* flash = Gear(world, car, "MuzzleFlash", SpriteLibrary::MuzzleFlash(), {0.0f, 1.75f},
                           PlayerScenery::kCarOrder + 2);
  auto* animator = car->AddComponent<engine::Animator>();
  // The clips outlive this function, so they capture a Ref and test it before each use rather than
  // hold a raw pointer.
  engine::Ref<GameObject> muzzle = flash;
  engine::Animator::Clip firing;
  firing.duration = 0.1f;
  firing.loop = true;
  // The flash depends on t alone: on below 0.5, off from there on. Looping brings t back to the
  // start and lights it again.
  firing.pose = [muzzle](GameObject&, float t) {
    if (muzzle) muzzle->SetActive(t < 0.5f);
  };
  engine::Animator::Clip idle;
  idle.duration = 0.01f;
  // Firing can stop while the flash is lit, so the idle pose has to switch it off itself.
  idle.pose = [muzzle](GameObject&, float) {
    if (muzzle) muzzle->SetActive(false);
  };
  animator->AddClip("Firing", firing);
  animator->AddClip("Idle", idle);
  // The two names must match those the clips were added under: the first plays while the flag is
  // set, the second while it is clear.
  animator->BindFlag(anim::IsTapped, "Firing", "Idle");
}

// Builds one complete but inactive car under the holder. The number picks its set of four paint
// sprites, and the manager gets direct pointers to the renderer and the gear, so renaming a child
// object does not break those links.
GameObject* BuildCar(engine::World& world, GameObject* holder, int number) {
  GameObject* car = world.CreateObject("Car" + std::to_string(number), holder);
  car->tag = tag::Player;
  // Starts with the same picture as Paint1Sprite, so the car has a valid look before a paint is
  // chosen.
  auto* image = car->AddComponent<engine::SpriteRenderer>(SpriteLibrary::PlayerCar(number, 1),
                                                          PlayerScenery::kCarOrder);
  car->AddComponent<engine::Rigidbody2D>();
  car->AddComponent<engine::BoxCollider2D>()->size = {1.3f, 2.7f};
  auto* manager = car->AddComponent<PlayerManager>();
  manager->CarImage = image;
  manager->Paint1Sprite = SpriteLibrary::PlayerCar(number, 1);
  manager->Paint2Sprite = SpriteLibrary::PlayerCar(number, 2);
  manager->Paint3Sprite = SpriteLibrary::PlayerCar(number, 3);
  manager->Paint4Sprite = SpriteLibrary::PlayerCar(number, 4);
  // With kCarOrder at 20, bullets get order 19, the car 20, armour and guns 21, the muzzle flash
  // 22 and the shield 23. Keep these steps apart when adding gear.
  const int above = PlayerScenery::kCarOrder + 1;
  manager->Armor = Gear(world, car, "Armor", SpriteLibrary::ArmourPlating(), {0, 0}, above);
  manager->Pistols = Gear(world, car, "Pistols", SpriteLibrary::SidePistols(), {0, 0.42f}, above);
  manager->MachineGun = Gear(world, car, "MachineGun", SpriteLibrary::TopGun(), {0, -0.1f}, above);
  manager->NoCollision =
      Gear(world, car, "NoCollision", SpriteLibrary::Shield(), {0, 0}, above + 2);
  AddFiringLook(world, car);
  // Every car leaves here inactive, so whoever picks one from the list has to activate it.
  car->SetActive(false);
  return car;
}

void BuildPools(engine::World& world) {
  auto* pools = world.CreateObject("BulletPooling")->AddComponent<BulletPooling>();
  // Sized for the heaviest volley (six bullets every 0.1 s, in flight for about 0.6 s).
  pools->BulletsAmount = 30;
  // Six bullets every 0.1 s over 0.6 s make about 36 in flight, more than the 30 above, so the
  // heaviest fire depends on growth being allowed.
  pools->isPoolGrow = true;
  pools->maxGrowAmount = 120;
  pools->MachineGunBulletsAmount = 4;
  pools->isPoolGrowMachineGun = true;
  pools->MachineGunmaxGrowAmount = 8;
  pools->DroneBulletsAmount = 8;
  pools->isPoolGrowDrone = true;
  pools->DronemaxGrowAmount = 16;
  pools->YellowBulletSprite = SpriteLibrary::Bullet(PropArt::kYellowBullet);
  pools->BlueBulletSprite = SpriteLibrary::Bullet(PropArt::kBlueBullet);
  pools->GreenBulletSprite = SpriteLibrary::Bullet(PropArt::kGreenBullet);
  pools->RedBulletSprite = SpriteLibrary::Bullet(PropArt::kRedBullet);

  // Thick, and wholly beyond the top of the view.
  GameObject* zone = world.CreateObject("RemoveBullet");
  // Centre 14 and height 4 make the zone reach from y 12 to 16. A thin strip could be stepped over
  // by a fast bullet between two physics checks.
  zone->transform().localPosition = {0.0f, 14.0f, 0.0f};
  zone->AddComponent<engine::BoxCollider2D>()->size = {14.0f, 4.0f};
  zone->AddComponent<RemoveBullet>();
}

// Stores a recipe under the name; a bullet is made only when the recipe runs. The lambda copies
// the name and tag pointers, not their text, so both must point to strings that live as long as
// the templates, such as constants.
void RegisterBullet(engine::Templates& templates, const char* name, const char* bulletTag,
                    int color, float speed, float scale) {
  templates.Register(name, [=](engine::World& world) {
    GameObject* bullet = world.CreateObject(name);
    bullet->tag = bulletTag;
    bullet->layer = PlayerScenery::kBulletLayer;
    bullet->transform().localScale = glm::vec3(scale);
    bullet->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Bullet(color),
                                                 PlayerScenery::kCarOrder - 1);
    auto* flight = bullet->AddComponent<MoveBullet>();
    flight->BulletSpeed = speed;
    // Scaled by hand to match localScale: the 1.6 bullet gets a box of 0.32 by 0.96, the 0.8 one
    // 0.16 by 0.48.
    flight->HitBox = glm::vec2(0.2f, 0.6f) * scale;
    return bullet;
  });
}

}  // namespace

// Cars are children of the holder and move with it, while drones are objects of their own. Numbers
// start at 1 but the lists at 0, so Car1 is Cars[0]. The lists are appended to, not cleared, so a
// second call with the same ui would add a second set.
void PlayerScenery::Build(engine::World& world, PlayUi& ui) {
  GameObject* holder = world.CreateObject("PlayerObj");
  holder->transform().localPosition = {0.0f, kCarY, 0.0f};
  ui.PlayerObj = holder;
  for (int car = 1; car <= CarArt::kCarCount; ++car)
    ui.Cars.push_back(BuildCar(world, holder, car));
  for (int number = 1; number <= DroneArt::kDroneCount; ++number) {
    GameObject* drone = world.CreateObject("Drone" + std::to_string(number));
    drone->tag = tag::Drone;
    // Not relative to the holder, hence kCarY again: the drone starts at y -4.4, ahead of the car
    // and to its left.
    drone->transform().localPosition = {-1.5f, kCarY + 1.6f, 0.0f};
    drone->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Drone(number), kCarOrder + 3);
    drone->AddComponent<Drone>();
    drone->SetActive(false);
    ui.Drones.push_back(drone);
  }
  BuildPools(world);
}

// The three kinds differ only in the values passed here. The machine gun's bullet is the slowest
// and largest, and its scale also widens its hit box.
void PlayerScenery::RegisterTemplates(engine::Templates& templates) {
  RegisterBullet(templates, tpl::RegularBullet, tag::RBullet, PropArt::kYellowBullet, 25.0f, 1.0f);
  RegisterBullet(templates, tpl::MachineGunBullet, tag::MBullet, PropArt::kOrangeBullet, 12.0f,
                 1.6f);
  RegisterBullet(templates, tpl::DroneBullet, tag::DBullet, PropArt::kGreenBullet, 20.0f, 0.8f);
}

// Only the pairing of the bullet layer with itself is turned off, so bullets can still meet
// objects on other layers, such as the zone that takes them back.
void PlayerScenery::SetUpLayers(engine::Physics2D& physics) {
  engine::LayerMask::SetLayerName(kBulletLayer, "Bullets");
  physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
}

}  // namespace game
