#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "support/FakeAdService.h"

namespace testing_support {

// An engine with no window: in-memory settings, a fake clock, a seeded random source and a
// fake ad service. Frames are 1/60 s unless a test says otherwise.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture();
  // With this sound output instead of the silent one.
  explicit EngineFixture(std::unique_ptr<engine::AudioBackend> audio);
  // With this sound output (null: the silent one) and these ads (null: the fake ones).
  EngineFixture(std::unique_ptr<engine::AudioBackend> audio,
                std::unique_ptr<engine::AdService> ads);
  ~EngineFixture() override;

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::SettingsStore& store() { return engine_->settings(); }
  engine::ManualClock& clock() { return *clock_; }
  engine::Random& random() { return engine_->random(); }
  // The fake ads, unless the test gave its own.
  FakeAdService& ads() { return *ads_; }

  void Step(int frames = 1, double dt = kFrame);
  // Steps whole frames until t seconds of real time have passed.
  void StepSeconds(double seconds);
  // The first active object of that name; fails the test when there is none.
  engine::GameObject* Object(const std::string& name);

 private:
  engine::ManualClock* clock_ = nullptr;
  FakeAdService* ads_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
