#pragma once

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace game {

// The keys and pad buttons of a run's four actions, as the player set them in the controls
// panel. They live in the preferences (one machine's, apart from the saved game); what is not
// set there has its default.
class ControlBindings {
 public:
  enum class Action { kSteerLeft, kSteerRight, kHold, kPause };
  enum class Device { kKeys, kPad };
  static constexpr Action kActions[] = {Action::kSteerLeft, Action::kSteerRight, Action::kHold,
                                        Action::kPause};

  static std::vector<std::string> Keys(Action action, Device device);
  // One key takes the action's place for that device.
  static void Bind(Action action, Device device, const std::string& key);
  static bool HoldToggles();
  static void SetHoldToggles(bool on);
  static void Reset();

  static const char* Title(Action action);
  // A key or button as a player reads it: "A" for the pad's A, "RT" for its right trigger.
  static std::string Shown(const std::string& key);
  // How the run's steering slider is driven by keys.
  static engine::EventSystem::KeySlider Steering(const std::string& slider, float speed);

 private:
  static std::string PreferenceKey(Action action, Device device);
};

}  // namespace game
