#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class PlayerManager;

// What the car meets and what meeting it does: a hazard that takes armour, or a coin or pickup
// that does its work when taken. Put on the thing as it is made, so that the car asks the thing
// and keeps no list of its own.
class CarContact : public engine::Component {
 public:
  using Effect = void (*)(PlayerManager& car, engine::GameObject& thing);
  enum class Kind { kHazard, kCoin, kPowerUp };

  Kind kind = Kind::kHazard;
  Effect effect = nullptr;

  // Gives the thing the contact its tag stands for; a tag the car does not meet gets none.
  static void Attach(engine::GameObject& thing);

  // The car's body touched the thing.
  void Touch(PlayerManager& car);
  // Taken, by the body or by one of its particles: a thing already taken this step is not
  // taken again.
  void Collect(PlayerManager& car);
};

}  // namespace game
