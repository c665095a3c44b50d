#include "support/GameFixture.h"

#include "game/core/GameManager.h"
#include "game/scenes/GameScenes.h"

namespace testing_support {

GameFixture::GameFixture() {
  game::GameManager::ResetFlags();
  game::GameScenes::Register(engine());
}

GameFixture::~GameFixture() { game::GameManager::ResetFlags(); }

void GameFixture::LoadScene(const std::string& name) { engine().scenes().LoadNow(name); }

}  // namespace testing_support
