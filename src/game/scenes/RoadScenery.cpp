/*
 * Builds the road of a run and registers a hurdle template for each of its three themes. The tiles
 * are listed in a pool component that also holds the theme sprites, and the zone that meets the
 * tiles gets a pointer to that pool. Tiles and that zone share a layer which SetUpLayers cuts off
 * from all the others, so both halves of the setup are needed together.
 */
#include "game/scenes/RoadScenery.h"

#include <string>
#include <utility>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/RoadArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/RoadTheme.h"
#include "game/player/CarContact.h"
#include "game/run/Hurdles.h"
#include "game/run/RemoveTile.h"
#include "game/run/TileMovement.h"

namespace game {

// Tiles are spaced by one pair of constants and drawn by the other. A mismatch would show as gaps
// or overlaps, so it stops the build instead.
static_assert(RoadScenery::kTileHeight == RoadArt::kTileHeight);
static_assert(RoadScenery::kTileWidth == RoadArt::kTileWidth);

namespace {

// Index 0 becomes Tile1 at kFirstTileY, and each further tile sits exactly one tile height higher,
// so their edges meet.
engine::GameObject* MakeTile(engine::World& world, engine::GameObject& road, int index) {
  engine::GameObject* tile = world.CreateObject("Tile" + std::to_string(index + 1), &road);
  tile->tag = tag::Tile;
  tile->layer = RoadScenery::kRoadLayer;
  tile->transform().SetPosition(
      {0.0f, RoadScenery::kFirstTileY + index * RoadScenery::kTileHeight, 0.0f});
  tile->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Road(RoadTheme::kSnow),
                                             RoadScenery::kRoadOrder);
  tile->AddComponent<engine::Rigidbody2D>();
  tile->AddComponent<engine::BoxCollider2D>()->size =
      glm::vec2(RoadScenery::kTileWidth, RoadScenery::kTileHeight);
  tile->AddComponent<TileMovement>();
  return tile;
}

engine::GameObject* MakeZone(engine::World& world, const char* name, glm::vec2 centre,
                             glm::vec2 size) {
  engine::GameObject* zone = world.CreateObject(name);
  zone->transform().SetPosition(glm::vec3(centre, 0.0f));
  zone->AddComponent<engine::BoxCollider2D>()->size = size;
  return zone;
}

}  // namespace

void RoadScenery::Build(engine::World& world) {
  engine::GameObject* road = world.CreateObject("Road");
  auto* pooling = road->AddComponent<TilesPooling>();
  pooling->AsphaltSprite = SpriteLibrary::Road(RoadTheme::kAsphalt);
  pooling->OffroadSprite = SpriteLibrary::Road(RoadTheme::kOffroad);
  pooling->SnowSprite = SpriteLibrary::Road(RoadTheme::kSnow);
  for (int i = 0; i < kTileCount; ++i) pooling->TilesToPool.push_back(MakeTile(world, *road, i));

  engine::GameObject* tileZone = MakeZone(world, "RemoveTile", kRemoveTileCentre, kRemoveTileSize);
  // Without this the zone would never meet a tile, as the road layer ignores every other layer.
  tileZone->layer = kRoadLayer;
  tileZone->AddComponent<RemoveTile>()->tilespooling = pooling;
  // Stays off the road layer, where it would be cut off from objects on other layers.
  MakeZone(world, "RemoveVehicle", kRemoveVehicleCentre, kRemoveVehicleSize)->tag =
      tag::RemoveVehicle;
}

void RoadScenery::SetUpLayers(engine::Physics2D& physics) {
  engine::LayerMask::SetLayerName(kRoadLayer, "Road");
  for (int other = 0; other < engine::LayerMask::kLayerCount; ++other) {
    // The road layer is skipped so that tiles can still touch their removal zone.
    if (other != kRoadLayer) physics.IgnoreLayerCollision(kRoadLayer, other);
  }
}

void RoadScenery::RegisterTemplates(engine::Templates& templates) {
  const std::pair<const char*, int> hurdles[] = {{tpl::AsphaltHurdle, RoadTheme::kAsphalt},
                                                 {tpl::OffroadHurdle, RoadTheme::kOffroad},
                                                 {tpl::SnowHurdle, RoadTheme::kSnow}};
  for (const auto& [name, theme] : hurdles) {
    // The recipe outlives this loop and the array, so it keeps its own copy of the name and theme.
    // Each hurdle's picture is thus fixed by its template, not by the road in use when it is made.
    templates.Register(name, [name = std::string(name), theme = theme](engine::World& world) {
      engine::GameObject* hurdle = world.CreateObject(name);
      hurdle->tag = tag::Hurdle;
      CarContact::Attach(*hurdle);
      hurdle->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Hurdle(theme), kHurdleOrder);
      hurdle->AddComponent<engine::Rigidbody2D>();
      hurdle->AddComponent<engine::BoxCollider2D>()->size = kHurdleBody;
      hurdle->AddComponent<Hurdles>();
      return hurdle;
    });
  }
}

}  // namespace game
