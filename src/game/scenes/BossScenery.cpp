/*
 * Builds the bosses once, switched off, and hands them to the spawner. Body makes the part they
 * share; Armoured adds a turret and a shell for the tanks and the van, and Helicopter adds two
 * pods with a missile each. Both then wire these parts into the fighter component, which finds its
 * gun, shots and health bar through those fields. Shots are objects of their own in the world,
 * while turrets, muzzles, pods and health bars are children of their boss.
 */
#include "game/scenes/BossScenery.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/art/CarArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/enemies/BigEnemy.h"
#include "game/enemies/BossMovement.h"
#include "game/enemies/BossShot.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/enemies/HeliEnemy.h"
#include "game/enemies/LookAtPlayer.h"
#include "game/player/CarContact.h"
#include "game/player/MoveBullet.h"
#include "game/scenes/TrafficTemplates.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using UI = UiFactory;

// Bosses are drawn level with ordinary traffic. Turrets go one above, so a change to the vehicle
// order moves both together.
constexpr int kBossOrder = TrafficTemplates::kVehicleOrder;
constexpr int kHeliOrder = 35;  // flies over everything on the road
constexpr int kShotOrder = 32;

// These numbers pick the boss's hull and turret sprites as well as its turret pivot and muzzle
// reach, so they must match the numbering used by the art classes.
enum Art { kTank1Art = 1, kTank2Art = 2, kVanArt = 3, kHeliArt = 4 };

// Starts the boss at BossMovement's entry height, in the middle of the road. The caller adds the
// fighter and movement components and switches the boss off.
GameObject* Body(engine::World& world, const char* name, int art, int order, glm::vec2 hitBox) {
  GameObject* boss = world.CreateObject(name);
  boss->transform().localPosition = {0.0f, BossMovement::kEntryY, 0.0f};
  boss->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Boss(art), order);
  boss->AddComponent<engine::BoxCollider2D>()->size = hitBox;
  return boss;
}

// The boss's name and health along the top of the screen, under the player's own bars.
engine::Slider* HealthBar(GameObject* boss, const char* title) {
  // As a child of the boss, the canvas shows and hides with it, so the bar needs no switching of
  // its own.
  GameObject* canvas = boss->world().CreateObject("BossHealth", boss);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = -1;  // under the HUD's panels
  engine::Image* plate = UI::Panel(canvas, "BossHealthPlate", {30, 345, 1020, 70}, UI::kPanel, 35);
  UI::Label(&plate->gameObject(), "BossName", {28, 0, 360, 70}, title, 40, UI::kDanger,
            engine::Text::HAlign::kLeft);
  // Placed inside the plate: 17 above and 17 below the 36 high bar fill the plate's 70. It ends at
  // 380 + 610 = 990, leaving 30 free of the 1020 width.
  return UI::Bar(&plate->gameObject(), "EnemyHealth", {380, 17, 610, 36}, UI::kDanger);
}

// A reusable boss projectile: hidden until fired, hurts the car by its tag.
GameObject* Shot(engine::World& world, const char* name, std::shared_ptr<engine::Sprite> art,
                 glm::vec2 hitBox, float speed, bool aimed) {
  // Created without a parent, so a shot in flight is not dragged along by the boss's movement or
  // the turret's turning.
  GameObject* shot = world.CreateObject(name);
  shot->tag = tag::BigBullet;
  CarContact::Attach(*shot);
  shot->AddComponent<engine::SpriteRenderer>(std::move(art), kShotOrder);
  shot->AddComponent<engine::Rigidbody2D>();
  shot->AddComponent<engine::BoxCollider2D>()->size = hitBox;
  shot->AddComponent<MoveBullet>()->BulletSpeed = speed;
  shot->AddComponent<BossShot>()->aimAtPlayer = aimed;
  // Done last, once all components are in place. The same object is fired again and again, so it
  // is hidden and not destroyed.
  shot->SetActive(false);
  return shot;
}

GameObject* Armoured(engine::World& world, const char* name, int art, const char* title,
                     glm::vec2 hitBox) {
  GameObject* boss = Body(world, name, art, kBossOrder, hitBox);
  auto* fighter = boss->AddComponent<BigEnemy>();
  boss->AddComponent<BossMovement>();
  GameObject* turret = world.CreateObject("Turret", boss);
  // The turret's origin is its pivot on the hull, so turning the object swings the gun about the
  // right point.
  turret->transform().localPosition = glm::vec3(CarArt::BossTurretPivot(art), 0.0f);
  turret->AddComponent<engine::SpriteRenderer>(SpriteLibrary::BossTurret(art), kBossOrder + 1);
  fighter->lookatplayer = turret->AddComponent<LookAtPlayer>();
  GameObject* muzzle = world.CreateObject("Muzzle", turret);
  // A child of the turret, so it follows the gun as it turns. The reach is negated because the gun
  // points down the screen at rest.
  muzzle->transform().localPosition = {0.0f, -CarArt::BossMuzzleReach(art), 0.0f};
  fighter->rotation = turret;
  fighter->TankMuzzle = muzzle;
  fighter->TankBullet = Shot(world, (std::string(name) + "Shell").c_str(), SpriteLibrary::Shell(),
                             {0.3f, 0.8f}, BossScenery::kShellSpeed, false);
  fighter->EnemyHealth = HealthBar(boss, title);
  boss->SetActive(false);
  return boss;
}

GameObject* Helicopter(engine::World& world) {
  GameObject* boss = Body(world, obj::BigEnemyHeli, kHeliArt, kHeliOrder, {2.4f, 3.4f});
  auto* fighter = boss->AddComponent<HeliEnemy>();
  // The helicopter changes BossMovement's settings for its hovering flight; the armoured bosses
  // keep the defaults.
  auto* flight = boss->AddComponent<BossMovement>();
  flight->style = BossMovement::Style::kHover;
  flight->stationY = 3.4f;
  flight->reach = 2.8f;
  // The pods mirror each other about the centre line. The sign of x also decides which of the
  // fighter's fields get the pod and its missile, so the left one must stay negative.
  const std::pair<float, const char*> pods[] = {{-1.05f, "Left"}, {1.05f, "Right"}};
  for (const auto& [x, side] : pods) {
    GameObject* pod = world.CreateObject(std::string("Pod") + side, boss);
    pod->transform().localPosition = {x, -0.7f, 0.0f};
    // Aimed at the player, unlike the shells. The speed is passed negated, as -11, where shells
    // get 15.
    GameObject* missile =
        Shot(world, (std::string("HeliMissile") + side).c_str(), SpriteLibrary::Missile(),
             {0.35f, 1.3f}, -BossScenery::kHeliMissileSpeed, true);
    missile->transform().localScale = glm::vec3(0.8f);
    (x < 0 ? fighter->HeliMissileLaunchPointLeft : fighter->HeliMissileLaunchPointRight) = pod;
    (x < 0 ? fighter->HeliMissileLeft : fighter->HeliMissileRight) = missile;
  }
  fighter->EnemyHealth = HealthBar(boss, "GUNSHIP");
  boss->SetActive(false);
  return boss;
}

}  // namespace

// Fills the spawner's four boss fields. Every boss is already inactive on return, so nothing shows
// until one is switched on.
void BossScenery::Build(engine::World& world, EnemyVehiclePooling& spawner) {
  spawner.BigEnemyTank1 =
      Armoured(world, obj::BigEnemyTank1, kTank1Art, "BATTLE TANK", {2.5f, 4.2f});
  spawner.BigEnemyTank2 =
      Armoured(world, obj::BigEnemyTank2, kTank2Art, "FIGHTING TANK", {2.5f, 4.2f});
  spawner.BigEnemyVan = Armoured(world, obj::BigEnemyVan, kVanArt, "MILITARY VAN", {2.2f, 4.4f});
  spawner.BigEnemyHeli = Helicopter(world);
}

}  // namespace game
