#include "game/enemies/StrikeRumble.h"

#include <cmath>

#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"
#include "game/effects/PadRumble.h"

namespace game {

void StrikeRumble::Update() {
  if (passed_) return;
  // The car may be found only once it is shown.
  if (!car_) car_ = engine::FindWithTag(tag::Player);
  engine::GameObject* car = car_.get();
  if (!car || !car->activeInHierarchy()) return;
  const glm::vec3 at = transform().position(), carAt = car->transform().position();
  if (at.y > carAt.y) return;
  passed_ = true;
  if (std::abs(at.x - carAt.x) <= kNear) PadRumble::Kick(PadRumble::kStrike);
}

}  // namespace game
