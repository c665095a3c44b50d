#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/run/TilesPooling.h"

namespace game {

// The zone below the view where a road tile that has scrolled out is sent back to the top.
class RemoveTile : public engine::Behaviour {
 public:
  engine::Ref<TilesPooling> tilespooling;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
