/*
 * Builds particle systems in a headless world, steps time forward, and reads back the particles
 * and the collision messages they cause. Burst sets a system up between BeginConstruction and
 * EndConstruction, so the count and speeds assigned after AddComponent are in place when the burst
 * happens. HitCounter sits on both the source and the target, so a test can see that each side
 * hears of the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Counts the particle hits it hears about.
class HitCounter : public engine::Behaviour {
 public:
  int hits = 0;
  GameObject* last = nullptr;
  void OnParticleCollision(GameObject& other) override {
    ++hits;
    last = &other;
  }
};

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  // Built the way a template builds it: the burst happens once the set-up is done.
  engine::ParticleSystem* Burst(glm::vec2 at, int count) {
    world().BeginConstruction();
    GameObject* source = engine::CreateObject("Source");
    source->transform().localPosition = {at.x, at.y, 0.0f};
    auto* system = source->AddComponent<engine::ParticleSystem>();
    system->burst = count;
    // With no speed of their own the particles stay at the source, unless a test gives them a
    // drift.
    system->speedMin = system->speedMax = 0.0f;
    system->lifetime = 1.0f;
    world().EndConstruction();
    return system;
  }
};

TEST_F(ParticleSystemTest, BothSidesHearOfAHitOncePerStepWhateverTheParticles) {
  engine::ParticleSystem* system = Burst({0, 0}, 5);
  auto* sourceSide = system->gameObject().AddComponent<HitCounter>();
  GameObject* target = engine::CreateObject("Target");
  target->AddComponent<engine::BoxCollider2D>();
  auto* targetSide = target->AddComponent<HitCounter>();
  EXPECT_EQ(system->GetParticles().size(), 5u);
  Step(2);
  EXPECT_EQ(targetSide->hits, 2) << "five particles, one hit a step";
  EXPECT_EQ(targetSide->last, &system->gameObject());
  EXPECT_EQ(sourceSide->hits, 2);
  EXPECT_EQ(sourceSide->last, target);
}

TEST_F(ParticleSystemTest, ParticlesDriftSlowDownAndTheSystemEndsWithThem) {
  engine::ParticleSystem* system = Burst({0, 0}, 2);
  system->drift = {0.0f, -6.0f};
  // The Ref can still be asked about the object after it is destroyed, which a plain pointer
  // cannot.
  engine::Ref<GameObject> source = &system->gameObject();
  StepSeconds(0.5);
  ASSERT_FALSE(system->GetParticles().empty());
  // A drift of -6 units a second for half a second gives -3.
  EXPECT_NEAR(system->GetParticles().front().position.y, -3.0f, 0.15f);
  // This makes 1.1 seconds in all, past the lifetime of 1.
  StepSeconds(0.6);
  EXPECT_FALSE(source.IsAlive());
}

TEST_F(ParticleSystemTest, AStreamFlowsAtItsRateWithinItsSpreadAndStopsWithIt) {
  engine::ParticleSystem* system = Burst({0, 0}, 0);
  system->lifetime = 10.0f;
  system->speedMin = system->speedMax = 1.0f;
  system->drag = 0.0f;
  system->emissionRate = 30.0f;
  system->spreadDegrees = 60.0f;
  system->destroyWhenDone = false;
  system->transform().SetAngleZ(-90.0f);  // its up points along +x
  StepSeconds(1.0);
  // At 30 a second for one second, with a lifetime of 10, none has died yet.
  EXPECT_NEAR(double(system->GetParticles().size()), 30.0, 1.0);
  for (const auto& p : system->GetParticles()) {
    float degrees = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
    // A spread of 60 degrees is 30 to either side of the system's up, here angle 0.
    EXPECT_LE(std::abs(degrees), 30.01f);
  }
  system->emissionRate = 0.0f;
  const size_t out = system->GetParticles().size();
  StepSeconds(1.0);
  EXPECT_EQ(system->GetParticles().size(), out);
  // Reaches the particles already out, which are older than this.
  system->lifetime = 0.1f;
  StepSeconds(0.5);
  EXPECT_TRUE(system->GetParticles().empty());
  EXPECT_FALSE(system->IsDestroyed()) << "kept for the next stream";
}

}  // namespace
