#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ContinueOffer;

// On the continue offer's countdown: when the countdown's animation ends, the offer is over.
class AdTimer : public engine::Behaviour {
 public:
  engine::Ref<ContinueOffer> offer;

  void Start() override;
  void OnAdTimeOver();
};

}  // namespace game
