#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

class Random;

// A burst of small particles, and a steady stream of them while emissionRate is above 0, that
// drift and slow down, drawn as one sprite each. Every fixed step the live particles are tested
// against colliders; each object a particle touches gets OnParticleCollision(the system's
// object), and the system's object gets it with the object touched, once per object and step.
class ParticleSystem : public WorldGraphic {
 public:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age = 0.0f;
  };

  std::shared_ptr<Sprite> sprite;
  float particleSize = 0.5f;  // world units
  int burst = 3;
  float speedMin = 0.5f;
  float speedMax = 1.5f;
  float lifetime = 4.0f;
  float drag = 1.5f;            // per second
  glm::vec2 drift{0.0f, 0.0f};  // added to every particle's motion, e.g. the road's scroll
  float collisionRadius = 0.3f;
  uint32_t collidesWith = LayerMask::kEverything;  // 0 tests nothing
  // Removed once no particle is left and none is coming.
  bool destroyWhenDone = true;
  float emissionRate = 0.0f;  // particles per second of game time, from where the object is
  // Directions are spread over this many degrees about the object's up; 360 is all round.
  float spreadDegrees = 360.0f;
  Rgba startColor{255, 255, 255, 255};  // tints the sprite
  bool fadeOut = false;                 // particles fade away over their lifetime
  bool additive = false;                // adds their light to what is under them

  const std::vector<Particle>& GetParticles() const { return particles_; }

  void Awake() override;
  void FixedUpdate() override;
  void Draw(Renderer& renderer, const Camera& camera) override;

 private:
  Particle Spawn(Random& random) const;
  void Emit(float dt);
  void Move(float dt);
  void Collide();

  std::vector<Particle> particles_;
  float owed_ = 0.0f;  // particles the rate asks for that are not out yet
};

}  // namespace engine
