#include "game/scenes/PlayScene.h"

#include "engine/core/World.h"

namespace game {

void PlayScene::Build(engine::World& /*world*/) {}

}  // namespace game
