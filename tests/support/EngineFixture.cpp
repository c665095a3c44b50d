/*
 * Assembles an engine from in-memory and fake services and drives it frame by frame from a test.
 * The shorter constructors delegate to the last one, which gives the services to the engine and
 * keeps plain pointers to the clock and the fake ads. Each step runs a frame and then moves the
 * clock on.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include "engine/ui/EventSystem.h"

namespace testing_support {

using namespace std::chrono;

EngineFixture::EngineFixture() : EngineFixture(nullptr) {}

EngineFixture::EngineFixture(std::unique_ptr<engine::AudioBackend> audio)
    : EngineFixture(std::move(audio), nullptr) {}

EngineFixture::EngineFixture(std::unique_ptr<engine::AudioBackend> audio,
                             std::unique_ptr<engine::AdService> ads) {
  engine::EngineServices services;
  services.audio = std::move(audio);
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  // A fixed moment, so that date logic is the same on every run.
  auto start = engine::Clock::Parse("2026/12/23 12:00:00");
  auto clock = std::make_unique<engine::ManualClock>(*start);
  clock_ = clock.get();
  services.clock = std::move(clock);
  services.seed = 1;
  // ads_ is set on this path alone; with a test's own service it stays null, so ads() must not be
  // used then.
  if (!ads) {
    auto fake = std::make_unique<FakeAdService>();
    ads_ = fake.get();
    ads = std::move(fake);
  }
  services.ads = std::move(ads);
  engine_ = std::make_unique<engine::Engine>(std::move(services));
  engine::EventSystem::ForgetDevice();
  // Held keys steer and the autoplay driver runs where the app's input phase runs them.
  engine_->SetInputHook([] {
    if (auto* events = engine::EventSystem::current())
      events->Tick(engine::Time::unscaledDeltaTime);
  });
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    engine_->Frame(dt);
    clock_->Advance(engine::Time::unscaledDeltaTime);
  }
}

void EngineFixture::StepSeconds(double seconds) {
  // The slack keeps a rounding error from adding a frame: 2.2 s is 132 frames even when the
  // division lands a hair above 132.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

engine::GameObject* EngineFixture::Object(const std::string& name) {
  engine::GameObject* found = world().Find(name);
  if (!found) ADD_FAILURE() << "no active object named " << name;
  return found;
}

}  // namespace testing_support
