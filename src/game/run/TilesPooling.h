#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

// Keeps the road endless: the strip of tiles is recycled bottom to top as it scrolls down.
class TilesPooling : public engine::Behaviour {
 public:
  // A recycled tile goes this far above the top one, so the strip has no seam.
  static constexpr float kTileHeight = 19.15f;

  std::shared_ptr<engine::Sprite> AsphaltSprite;
  std::shared_ptr<engine::Sprite> OffroadSprite;
  std::shared_ptr<engine::Sprite> SnowSprite;
  // The strip as set in the scene, bottom tile first.
  std::vector<engine::Ref<engine::GameObject>> TilesToPool;
  // The same tiles in their current order, bottom first.
  std::vector<engine::Ref<engine::GameObject>> PooledTiles;

  void Start() override;
  // Moves the bottom tile on top of the strip.
  void RearrangeTiles();

 private:
  std::shared_ptr<engine::Sprite> SpriteForRoad(int road) const;
};

}  // namespace game
