#include "game/run/TilesPooling.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"

namespace game {

void TilesPooling::Start() {
  if (auto sprite = SpriteForRoad(GameManager::session.CurrentRoad)) {
    for (const auto& tile : TilesToPool) {
      if (!tile) continue;
      if (auto* image = tile->GetComponent<engine::SpriteRenderer>()) image->sprite = sprite;
    }
  }
  PooledTiles = TilesToPool;
}

std::shared_ptr<engine::Sprite> TilesPooling::SpriteForRoad(int road) const {
  switch (road) {
    case 1:
      return AsphaltSprite;
    case 2:
      return OffroadSprite;
    case 3:
      return SnowSprite;
    default:
      return nullptr;  // the tiles keep the look the scene gave them
  }
}

void TilesPooling::RearrangeTiles() {
  std::erase_if(PooledTiles, [](const auto& tile) { return !tile; });
  if (PooledTiles.empty()) return;
  engine::GameObject& bottom = *PooledTiles.front();
  const glm::vec3 top = PooledTiles.back()->transform().position();
  PooledTiles.erase(PooledTiles.begin());
  PooledTiles.push_back(&bottom);

  const glm::vec2 target(top.x, top.y + kTileHeight);
  bottom.transform().SetPosition(glm::vec3(target, 0.0f));
  // Through the body as well, so the tile snaps instead of being drawn sliding up.
  if (auto* body = bottom.GetComponent<engine::Rigidbody2D>()) body->SetPosition(target);
}

}  // namespace game
