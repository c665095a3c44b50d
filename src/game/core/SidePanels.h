#pragma once

#include <vector>

#include "engine/render/SideView.h"
#include "engine/ui/EventSystem.h"
#include "game/core/SideSheet.h"

namespace game {

// The game's bars beside the canvas of a wide window: its own cards on the left, the run's
// controls on the device in use on the right.
class SidePanels : public engine::SideView {
 public:
  SideLook look{};

  void Draw(engine::Renderer& renderer, const engine::SideSpace& space) final;
  // The left bar's cards, for a bar with room for cards this wide (canvas pixels).
  virtual std::vector<SideSheet> LeftSheets(float room) const = 0;

  // The controls card: the keys or pad buttons the player bound, or what the pointer does.
  static SideSheet Controls(engine::EventSystem::Device device);
};

}  // namespace game
