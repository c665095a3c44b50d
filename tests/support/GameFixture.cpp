/*
 * Puts the game's scenes on the headless engine and plays them through the same handlers and key
 * events the game uses. Helpers that press keys or look up focus need a current EventSystem, and
 * KillAVehicle needs a scene whose vehicle pool exists, so a scene is loaded first. Waiting is
 * done by stepping frames, within a limit.
 */
#include "support/GameFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/player/CarContact.h"
#include "game/scenes/GameScenes.h"

namespace testing_support {

GameFixture::GameFixture() : GameFixture(nullptr) {}

GameFixture::GameFixture(std::unique_ptr<engine::AudioBackend> audio)
    : GameFixture(std::move(audio), nullptr) {}

GameFixture::GameFixture(std::unique_ptr<engine::AudioBackend> audio,
                         std::unique_ptr<engine::AdService> ads)
    : EngineFixture(std::move(audio), std::move(ads)) {
  game::GameManager::ResetFlags();
  game::GameScenes::Register(engine());
}

// The flags outlive a fixture, so they are reset here as well as in the constructor.
GameFixture::~GameFixture() { game::GameManager::ResetFlags(); }

void GameFixture::LoadScene(const std::string& name) { engine().scenes().LoadNow(name); }

void GameFixture::StartRunPastTutorial(const std::function<void(engine::SettingsStore&)>& setUp) {
  LoadScene(game::scene::Main);
  store().SetString(game::key::IsPlayTutorial, "No");
  store().SetInt(game::key::CurrentCar, 1);
  // Runs after the two defaults, so setUp can override them, and before the Play scene loads, so
  // the run starts with its values.
  if (setUp) setUp(store());
  LoadScene(game::scene::Play);
  Step();
}

engine::GameObject* GameFixture::Tagged(const char* tagName) {
  engine::GameObject* thing = engine::CreateObject(tagName);
  thing->tag = tagName;
  thing->transform().localPosition = {40.0f, 40.0f, 0.0f};
  thing->AddComponent<engine::BoxCollider2D>();
  game::CarContact::Attach(*thing);
  return thing;
}

void GameFixture::KillAVehicle() {
  auto* pool = game::EnemyVehiclePooling::instance.get();
  engine::GameObject* vehicle = pool->LaneLists[2][0].get();
  vehicle->SetActive(true);
  auto* traffic = vehicle->GetComponent<game::EnemyVehicle>();
  traffic->ResetAt(game::Lanes::X(3), 4.0f);
  // Each pass makes a new bullet; the hits themselves must deactivate the vehicle to end the loop.
  while (vehicle->activeSelf()) {
    traffic->TakeBullet(*Tagged(game::tag::MBullet));
  }
}

void GameFixture::StepUntilTime(double t) {
  // The limit of 20000 frames, about 333 s at 1/60 s each, turns a paused game into a failure
  // instead of a hang. The 1e-9 forgives rounding in the summed time.
  for (int guard = 0; guard < 20000 && engine::Time::time + 1e-9 < t; ++guard) Step();
  ASSERT_GE(engine::Time::time + 1e-9, t) << "game time stood still";
}

void GameFixture::Tap(const std::string& key) {
  engine::EventSystem::current()->KeyDown(key);
  engine::EventSystem::current()->KeyUp(key);
  Step();
}

std::string GameFixture::Focused() {
  engine::Selectable* focus = engine::EventSystem::current()->Focus();
  return focus ? focus->gameObject().name : "-";
}

void GameFixture::TabTo(const std::string& control) {
  // Sixteen presses at most, so a control outside the ring fails the check below.
  for (int i = 0; i < 16 && Focused() != control; ++i) Tap("Tab");
  ASSERT_EQ(Focused(), control);
}

void GameFixture::OpenSettingsByKeys() {
  store().SetString("Ad1Shown", "Yes");  // no promotion over the menu
  LoadScene(game::scene::Main);
  StepSeconds(2.2);
  engine::Find("InstructionsPanel")->SetActive(false);
  Step();
  TabTo(game::menu::OnSettingsPressed);
  Tap("Return");
}

}  // namespace testing_support
