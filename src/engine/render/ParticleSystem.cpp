/*
 * Simulates short-lived particles on the fixed step and draws them as camera-facing squares. Awake
 * fills the list with the burst; each FixedUpdate then moves and ages what exists, adds what the
 * emission rate owes, and tests the result against colliders. Draw only reads the list, so motion
 * advances with fixed steps, not with frames.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

ParticleSystem::Particle ParticleSystem::Spawn(Random& random) const {
  // The spread is centred on the object's up: 90 degrees gives angles within 45 either side.
  const float angle = spreadDegrees >= 360.0f
                          ? random.Range(0.0f, 6.2831853f)
                          : std::atan2(transform().up().y, transform().up().x) +
                                glm::radians(random.Range(-0.5f, 0.5f) * spreadDegrees);
  const float speed = random.Range(speedMin, speedMax);
  return {glm::vec2(transform().position()), glm::vec2(std::cos(angle), std::sin(angle)) * speed,
          0.0f};
}

void ParticleSystem::Awake() {
  Random& random = Service<Random>::Get();
  particles_.clear();
  for (int i = 0; i < burst; ++i) particles_.push_back(Spawn(random));
}

void ParticleSystem::FixedUpdate() {
  // Emission follows movement, so a new particle is collision-tested at its spawn point before it
  // first moves.
  Move(Time::fixedDeltaTime);
  Emit(Time::fixedDeltaTime);
  Collide();
  if (particles_.empty() && destroyWhenDone && !(emissionRate > 0.0f)) {
    gameObject().world().Destroy(&gameObject());
  }
}

void ParticleSystem::Emit(float dt) {
  if (!(emissionRate > 0.0f)) {
    // Dropping the remainder keeps a stopped stream from releasing a leftover fraction when it
    // restarts.
    owed_ = 0.0f;
    return;
  }
  // Fractions carry over between steps: at 30 per second and a 0.02 s step, 0.6 is owed, then 1.2,
  // which spawns one and keeps 0.2. The cap limits a single step to 1000 particles.
  owed_ = std::min(owed_ + emissionRate * dt, 1000.0f);
  Random& random = Service<Random>::Get();
  for (; owed_ >= 1.0f; owed_ -= 1.0f) particles_.push_back(Spawn(random));
}

void ParticleSystem::Move(float dt) {
  // Exponential decay makes the slowdown independent of step length. Drift is added after it, so
  // drag never reduces drift.
  float slow = std::exp(-drag * dt);
  for (Particle& p : particles_) {
    p.velocity *= slow;
    p.position += (p.velocity + drift) * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
}

void ParticleSystem::Collide() {
  if (collidesWith == 0) return;
  Physics2D& physics = Service<Physics2D>::Get();
  std::vector<Collider2D*> hits;
  std::vector<Ref<GameObject>> touched;
  for (const Particle& p : particles_) {
    hits.clear();
    physics.OverlapCircle(p.position, collisionRadius, collidesWith, hits);
    for (Collider2D* collider : hits) {
      GameObject* other = &collider->gameObject();
      if (other == &gameObject()) continue;
      // Several particles, or several colliders of one object, still count as one touch.
      bool seen = std::any_of(touched.begin(), touched.end(),
                              [&](const Ref<GameObject>& t) { return t.get() == other; });
      if (!seen) touched.push_back(other);
    }
  }
  // Delivered after the tests, so handlers may change the world freely.
  Ref<GameObject> self = &gameObject();
  for (auto& ref : touched) {
    // A handler may destroy either object or change its component list, so both refs and the size
    // are checked again before every call.
    for (size_t i = 0; ref && self && i < ref->components().size(); ++i) {
      if (auto* b = dynamic_cast<Behaviour*>(ref->components()[i].get())) {
        if (b->isActiveAndEnabled()) b->OnParticleCollision(*self);
      }
    }
    for (size_t i = 0; ref && self && i < self->components().size(); ++i) {
      if (auto* b = dynamic_cast<Behaviour*>(self->components()[i].get())) {
        if (b->isActiveAndEnabled()) b->OnParticleCollision(*ref);
      }
    }
  }
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) {
  const TextureView* view = sprite ? renderer.textures().Get(sprite) : nullptr;
  if (!view) return;
  float px = particleSize * camera.PixelsPerUnit();
  view->Prepare(startColor, additive);
  for (const Particle& p : particles_) {
    if (fadeOut) {
      float left = std::clamp(1.0f - p.age / lifetime, 0.0f, 1.0f);
      // Replaces the alpha set by Prepare for this particle: with alpha 200, age 1 and lifetime 4,
      // it becomes 150.
      SDL_SetTextureAlphaMod(view->texture, static_cast<uint8_t>(startColor.a * left));
    }
    glm::vec2 at = camera.WorldToCanvas(p.position);
    SDL_FRect dst{at.x - px / 2, at.y - px / 2, px, px};
    DrawCalls::Copy(renderer.sdl(), view->texture, nullptr, &dst);
  }
}

}  // namespace engine
