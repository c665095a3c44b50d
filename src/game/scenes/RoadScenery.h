#pragma once

#include <glm/vec2.hpp>

#include "game/run/TilesPooling.h"

namespace engine {
class Physics2D;
class Templates;
class World;
}  // namespace engine

namespace game {

// The road of a run: the scrolling strip of tiles, the zones under the view that recycle tiles
// and retire vehicles and hurdles, and the hurdle templates.
class RoadScenery {
 public:
  static constexpr float kTileHeight = TilesPooling::kTileHeight;
  static constexpr float kTileWidth = 12.0f;
  static constexpr int kTileCount = 3;
  // The bottom tile starts low enough that the view (y -10..10) is covered from the first frame.
  static constexpr float kFirstTileY = -5.0f;
  // A tile reaches this zone only once it is wholly below the view.
  static constexpr glm::vec2 kRemoveTileCentre{0.0f, -32.0f};
  static constexpr glm::vec2 kRemoveTileSize{14.0f, 4.0f};
  // Vehicles and hurdles leave through this one, also wholly below the view.
  static constexpr glm::vec2 kRemoveVehicleCentre{0.0f, -16.0f};
  static constexpr glm::vec2 kRemoveVehicleSize{kTileWidth, 6.0f};
  static constexpr glm::vec2 kHurdleBody{1.9f, 1.0f};
  static constexpr int kRoadOrder = -100;
  static constexpr int kHurdleOrder = -50;
  // Tiles and their removal zone touch only each other: every tile overlaps everything on the
  // road, and nothing else wants to hear about it.
  static constexpr int kRoadLayer = 8;

  static void Build(engine::World& world);
  static void RegisterTemplates(engine::Templates& templates);
  // Keeps the road layer to itself (the physics settings live as long as the engine).
  static void SetUpLayers(engine::Physics2D& physics);
};

}  // namespace game
