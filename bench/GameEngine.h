#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/scenes/GameScenes.h"

// The game on a headless engine with an in-memory store that setUp fills, in the scene given,
// `frames` frames in. Input is fed where the app feeds it.
inline std::unique_ptr<engine::Engine> GameEngine(
    const std::string& scene, int frames,
    const std::function<void(engine::SettingsStore&)>& setUp = [](engine::SettingsStore&) {}) {
  game::GameManager::ResetFlags();
  engine::EngineServices services;
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  setUp(*services.settings);
  services.clock = std::make_unique<engine::ManualClock>(engine::LocalTime{});
  auto engine = std::make_unique<engine::Engine>(std::move(services));
  game::GameScenes::Register(*engine);
  engine->SetInputHook([] {
    if (auto* events = engine::EventSystem::current())
      events->Tick(engine::Time::unscaledDeltaTime);
  });
  engine->scenes().LoadNow(scene);
  for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 60.0);
  return engine;
}
