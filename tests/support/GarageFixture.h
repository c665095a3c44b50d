#pragma once

#include <functional>

#include "engine/ui/EventSystem.h"
#include "game/menu/MainUi.h"
#include "support/GameFixture.h"

namespace testing_support {

// The menu loaded on a store that setUp fills, one frame in, with the garage open.
class GarageFixture : public GameFixture {
 protected:
  game::MainUi& OpenGarage(const std::function<void(engine::SettingsStore&)>& setUp = {});
  static bool Shown(const game::MainUi::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
};

}  // namespace testing_support
