/*
 * Runs the lesson as one coroutine, started through the name bound in the constructor. Its four
 * cards take 4, 2, 4 and 2 seconds, 12 in all, and the distance count is held until the end.
 */
#include "game/hud/RunTutorial.h"

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/enemies/MissileShooting.h"
#include "game/hud/PlayUi.h"

namespace game {

RunTutorial::RunTutorial() { Bind(method::PlayTutorial, &RunTutorial::PlayTutorial); }

engine::Routine RunTutorial::PlayTutorial() {
  run->state->StopCountingDistance = true;
  SetShown(PlayTutorialPanel, true);
  SetShown(HoldYourFingerOnScreen, true);
  co_await engine::WaitForSeconds{4.0};
  SetShown(HoldYourFingerOnScreen, false);
  SetShown(Great, true);
  co_await engine::WaitForSeconds{2.0};
  SetShown(Great, false);
  SetShown(SwipeLeftRight, true);
  co_await engine::WaitForSeconds{4.0};
  SetShown(SwipeLeftRight, false);
  SetShown(GetReady, true);
  co_await engine::WaitForSeconds{2.0};
  SetShown(GetReady, false);
  // Stored only after the last card, so a lesson broken off earlier leaves the setting as it was.
  engine::Settings().SetString(key::IsPlayTutorial, "No");
  // Traffic and missiles are each started only if present in the scene.
  if (EnemyVehiclePooling* traffic = EnemyVehiclePooling::instance.get()) {
    traffic->StartCoroutine(method::startinsvehicle);
  }
  if (auto* missiles = engine::FindObjectOfType<MissileShooting>())
    missiles->StartShootingMissile();
  SetShown(PlayTutorialPanel, false);
  run->state->StopCountingDistance = false;
}

}  // namespace game
