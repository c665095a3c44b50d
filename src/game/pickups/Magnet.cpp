#include "game/pickups/Magnet.h"

#include "engine/platform/ObjectCalls.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/StoredInt.h"

namespace game {

Magnet::Magnet() { Bind(method::Des, &Magnet::Expire); }

void Magnet::Awake() {
  target = engine::FindWithTag(tag::Player);
  Invoke(method::Des, float(TrackCounter(key::CurrentMagnetPickupUpgrade) + 2));
}

void Magnet::Update() {
  if (target) transform().SetPosition(target->transform().position());
}

void Magnet::Expire() { engine::Destroy(&gameObject()); }

void Magnet::OnParticleCollision(engine::GameObject& other) {
  struct Catch {
    const char* sourceTag;
    const char* copy;
    bool sourceStays;
  };
  static const Catch catches[] = {{tag::CoinsP, tpl::CoinsPA, false},
                                  {tag::DiamondP, tpl::DiamondPA, false},
                                  {tag::DoubleBulletP, tpl::DoubleBulletPA, true},
                                  {tag::TwoX, tpl::TwoXA, false},
                                  {tag::MagnetP, tpl::MagnetA, false},
                                  {tag::BoostP, tpl::BoostA, false}};
  auto* source = other.GetComponent<engine::ParticleSystem>();
  if (!source || !other.activeInHierarchy()) return;
  for (const Catch& c : catches) {
    if (!other.CompareTag(c.sourceTag)) continue;
    for (const auto& particle : source->GetParticles()) {
      engine::Instantiate(c.copy, {particle.position.x, particle.position.y, 0.0f});
    }
    if (!c.sourceStays) {
      other.SetActive(false);
      engine::Destroy(&other);
    }
    return;
  }
}

}  // namespace game
