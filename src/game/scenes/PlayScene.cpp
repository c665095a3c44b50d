/*
 * Assembles the world of a run in one pass, handing each builder what earlier steps made. The
 * PlayUi on the controller object is filled with cars and drones by the player scenery and then
 * passed on to the HUD builder, and the traffic pool goes on to the boss builder. The recorder is
 * called before anything is created here and again once the whole scene stands.
 */
#include "game/scenes/PlayScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/Names.h"
#include "game/effects/ScreenShake.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunSidePanel.h"
#include "game/run/AutoPilot.h"
#include "game/run/RunRecorder.h"
#include "game/scenes/BossScenery.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MissileScenery.h"
#include "game/scenes/PlayHud.h"
#include "game/scenes/PlayerScenery.h"
#include "game/scenes/RoadScenery.h"
#include "game/scenes/TrafficTemplates.h"
#include "game/scenes/UiFactory.h"
#include "game/state/RunState.h"

namespace game {

void PlayScene::Build(engine::World& world) {
  RunRecorder::SceneStarting();
  MainScene::BuildGameManager(world);
  engine::GameObject* camera = world.CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>()->backgroundColor = UiFactory::kInk;
  camera->AddComponent<ScreenShake>();
  RoadScenery::Build(world);
  engine::GameObject* controller = world.CreateObject("PlayUi");
  // The state first: it moves on before the HUD shows it.
  controller->AddComponent<RunState>();
  auto* ui = PlayUi::AddTo(*controller);
  auto* sides = controller->AddComponent<RunSidePanel>();
  // This lookup finds the state only because it was added to the same object above.
  sides->state = controller->GetComponent<RunState>();
  sides->look = UiFactory::SidePanelLook();
  // Fills PlayerObj, Cars and Drones, so the next call receives a ui that already holds them.
  PlayerScenery::Build(world, *ui);
  PlayHud::Build(world, *ui);
  auto* traffic = world.CreateObject("EnemyVehiclePooling")->AddComponent<EnemyVehiclePooling>();
  traffic->LaneData = TrafficTemplates::Vehicles();
  BossScenery::Build(world, *traffic);
  MissileScenery::Build(world);
  // Where coins flying to the HUD end: the coin counter, in the world under the fixed camera.
  engine::GameObject* coinUp = world.CreateObject("CoinUpPos");
  coinUp->tag = tag::CoinUpPos;
  coinUp->transform().localPosition = {-0.94f, 8.96f, 0.0f};
  coinUp->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
  // Created before SceneBuilt, so the world handed to the recorder already includes it.
  if (AutoPilot::enabled) world.CreateObject("AutoPilot")->AddComponent<AutoPilot>();
  RunRecorder::SceneBuilt(world);
}

}  // namespace game
