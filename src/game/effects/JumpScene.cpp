/*
 * Writes scene_index to the debug log, then asks the engine to load that scene.
 */
#include "game/effects/JumpScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SceneCalls.h"

namespace game {

void JumpScene::ChangeScene() {
  engine::Log::Debug("SceneChange:" + std::to_string(scene_index));
  engine::LoadScene(scene_index);
}

}  // namespace game
