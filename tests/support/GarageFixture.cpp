/*
 * Loads the menu scene, lets the test change the store before the first frame runs, then opens the
 * garage through its own press handler.
 */
#include "support/GarageFixture.h"

#include "engine/platform/FindObjectOfType.h"
#include "game/core/Names.h"
#include "game/menu/Garage.h"

namespace testing_support {

game::MainUi& GarageFixture::OpenGarage(const std::function<void(engine::SettingsStore&)>& setUp) {
  LoadScene(game::scene::Main);
  if (setUp) setUp(store());
  Step();
  game::MainUi& ui = *engine::FindObjectOfType<game::MainUi>();
  ui.garage->OnUpgradeCarPressed();
  return ui;
}

}  // namespace testing_support
