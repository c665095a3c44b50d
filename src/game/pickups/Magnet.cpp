#include "game/pickups/Magnet.h"

#include "engine/core/Api.h"
#include "game/core/Names.h"

namespace game {

Magnet::Magnet() { Bind(method::Des, &Magnet::Des); }

void Magnet::Awake() {
  target = engine::FindWithTag(tag::Player);
  Invoke(method::Des, float(engine::Settings().GetInt("CurrentMagnetPickupUpgrade") + 2));
}

void Magnet::Update() {
  if (target) transform().SetPosition(target->transform().position());
}

void Magnet::Des() { engine::Destroy(&gameObject()); }

}  // namespace game
