/*
 * Tells the engine how to build the main and play scenes, then lets the scenery and template
 * classes add their own templates and physics layers; the effects scene registers itself.
 */
#include "game/scenes/GameScenes.h"

#include "engine/platform/Engine.h"
#include "game/core/Names.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EffectsScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MissileScenery.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/PlayerScenery.h"
#include "game/scenes/RoadScenery.h"
#include "game/scenes/TrafficTemplates.h"

namespace game {

// The scenes are passed as function pointers, so a new one needs a name in scene:: and a line
// here.
void GameScenes::Register(engine::Engine& engine) {
  engine.scenes().Register(scene::Main, &MainScene::Build);
  engine.scenes().Register(scene::Play, &PlayScene::Build);
  RoadScenery::RegisterTemplates(engine.templates());
  RoadScenery::SetUpLayers(engine.physics());
  PlayerScenery::RegisterTemplates(engine.templates());
  EffectTemplates::Register(engine.templates());
  TrafficTemplates::Register(engine.templates());
  MissileScenery::RegisterTemplates(engine.templates());
  PlayerScenery::SetUpLayers(engine.physics());
  EffectsScene::Register(engine);
}

}  // namespace game
