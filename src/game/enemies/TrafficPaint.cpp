#include "game/enemies/TrafficPaint.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/CarArt.h"
#include "game/art/SpriteLibrary.h"

namespace game {

namespace {

// The paint the next vehicle of each kind wears, shared by all its copies.
int TakeTurn(int kind) {
  static std::array<unsigned, CarArt::kTrafficCount> turns{};
  unsigned& turn = turns[size_t(std::clamp(kind, 1, CarArt::kTrafficCount) - 1)];
  return int(turn++ % CarArt::kTrafficPaintCount) + 1;
}

}  // namespace

void TrafficPaint::OnEnable() {
  const int paint = TakeTurn(kind);
  if (auto* look = gameObject().GetComponent<engine::SpriteRenderer>()) {
    look->sprite = SpriteLibrary::Traffic(kind, paint);
  }
}

}  // namespace game
