#include "game/scenes/PlayScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/CarArt.h"
#include "game/art/DroneArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/run/PlayUi.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/PlayHud.h"
#include "game/scenes/RoadScenery.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kCarY = -6.0f;
constexpr int kCarOrder = 20;

// The car's holder with one object for each of the eight cars and ten drones; the run shows
// the chosen ones.
void BuildPlayer(engine::World& world, PlayUi& ui) {
  GameObject* holder = world.CreateObject("PlayerObj");
  holder->transform().localPosition = {0.0f, kCarY, 0.0f};
  ui.PlayerObj = holder;
  for (int car = 1; car <= CarArt::kCarCount; ++car) {
    GameObject* body = world.CreateObject("Car" + std::to_string(car), holder);
    body->tag = tag::Player;
    body->AddComponent<engine::SpriteRenderer>(SpriteLibrary::PlayerCar(car, 1), kCarOrder);
    body->SetActive(false);
    ui.Cars.push_back(body);
  }
  for (int drone = 1; drone <= DroneArt::kDroneCount; ++drone) {
    GameObject* flyer = world.CreateObject("Drone" + std::to_string(drone));
    flyer->tag = tag::Drone;
    flyer->transform().localPosition = {-1.6f, kCarY + 1.6f, 0.0f};
    flyer->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Drone(drone), kCarOrder + 1);
    flyer->SetActive(false);
    ui.Drones.push_back(flyer);
  }
}

}  // namespace

void PlayScene::Build(engine::World& world) {
  MainScene::BuildGameManager(world);
  world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
      UiFactory::kInk;
  RoadScenery::Build(world);
  GameObject* controller = world.CreateObject("PlayUi");
  auto* ui = controller->AddComponent<PlayUi>();
  BuildPlayer(world, *ui);
  PlayHud::Build(world, *ui);
  world.CreateObject("EnemyVehiclePooling")->AddComponent<EnemyVehiclePooling>();
}

}  // namespace game
