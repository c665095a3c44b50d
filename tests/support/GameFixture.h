#pragma once

#include <functional>

#include "support/EngineFixture.h"

namespace testing_support {

// The whole game on a headless engine: scenes and templates registered, flags as at launch.
class GameFixture : public EngineFixture {
 protected:
  GameFixture();
  explicit GameFixture(std::unique_ptr<engine::AudioBackend> audio);
  GameFixture(std::unique_ptr<engine::AudioBackend> audio, std::unique_ptr<engine::AdService> ads);
  ~GameFixture() override;

  void LoadScene(const std::string& name);
  // A run past its tutorial with car 1, on a store holding its defaults plus what setUp
  // changes; one frame in.
  void StartRunPastTutorial(const std::function<void(engine::SettingsStore&)>& setUp = {});
  // An object with a tag and a collider, far off the road, meeting the car as the game's things
  // of that tag do: something to touch the car or a vehicle with by calling its contact handler.
  engine::GameObject* Tagged(const char* tagName);
  // A sedan in the middle lane of a run, shot off the road by machine-gun bullets.
  void KillAVehicle();
  // Steps until the game time has reached t; fails the test if time stands still.
  void StepUntilTime(double t);
  // Presses a key as a player would, and lets a frame pass.
  void Tap(const std::string& key);
  // The name of the control in the focus ring, "-" for none.
  std::string Focused();
  // Tab walks the ring round the panel on top until it reaches the control.
  void TabTo(const std::string& control);
  // The menu's settings as a player opens them by keys, past the first load's wait and welcome.
  void OpenSettingsByKeys();
};

}  // namespace testing_support
