#include "game/pickups/Magnet.h"

#include "engine/platform/ObjectCalls.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"

namespace game {

Magnet::Magnet() { Bind(method::Des, &Magnet::Expire); }

void Magnet::Awake() {
  target = engine::FindWithTag(tag::Player);
  Invoke(method::Des, PickupTable::Seconds(tpl::MagnetP));
}

void Magnet::Update() {
  if (target) transform().SetPosition(target->transform().position());
}

void Magnet::Expire() { engine::Destroy(&gameObject()); }

void Magnet::OnParticleCollision(engine::GameObject& other) {
  // Coins are the only pickup that lies on the road as a burst of particles: each becomes a
  // coin of its own that flies to the car, and the burst is gone.
  auto* source = other.GetComponent<engine::ParticleSystem>();
  if (!source || !other.activeInHierarchy() || !other.CompareTag(tag::CoinsP)) return;
  for (const auto& particle : source->GetParticles()) {
    engine::Instantiate(tpl::CoinsPA, {particle.position.x, particle.position.y, 0.0f});
  }
  other.SetActive(false);
  engine::Destroy(&other);
}

}  // namespace game
