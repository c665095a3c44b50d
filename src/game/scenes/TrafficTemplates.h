#pragma once

#include <string>
#include <vector>

namespace engine {
class Templates;
}

namespace game {

// The traffic's vehicles, their kill popup and the coins and pickups they drop.
class TrafficTemplates {
 public:
  // Vehicle templates, easiest first: the spawner's lane data.
  static const std::vector<std::string>& Vehicles();
  static constexpr int kVehicleOrder = 10;
  static constexpr int kPickupOrder = 5;

  static void Register(engine::Templates& templates);
};

}  // namespace game
