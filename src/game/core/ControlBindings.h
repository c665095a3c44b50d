#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace game {

// The keys and pad buttons of a run's four actions, as the player set them in the controls
// panel. They live in the preferences (one machine's, apart from the saved game); what is not
// set there has its default. No key serves two actions of one device.
class ControlBindings {
 public:
  enum class Action { kSteerLeft, kSteerRight, kHold, kPause };
  enum class Device { kKeys, kPad };
  static constexpr Action kActions[] = {Action::kSteerLeft, Action::kSteerRight, Action::kHold,
                                        Action::kPause};

  // An action's keys, none of them another action's: where stored bindings share a key (an old
  // save), the action with fewer keys keeps it (one on its defaults before one set by hand, then
  // the first in kActions), and an action left with none falls back to its free defaults.
  static std::vector<std::string> Keys(Action action, Device device);
  // One key takes the action's place for that device. An action that had the key takes the
  // action's old keys in its place, and is answered; a key of its own, or none, answers nothing.
  static std::optional<Action> Bind(Action action, Device device, const std::string& key);
  static bool HoldToggles();
  static void SetHoldToggles(bool on);
  static void Reset();

  static const char* Title(Action action);
  // A key or button as a player reads it: "A" for the pad's A, "RT" for its right trigger.
  static std::string Shown(const std::string& key);
  // An action's keys as a player reads them: "Left / A"; "-" for none.
  static std::string ShownKeys(Action action, Device device);
  // How the run's steering slider is driven by keys.
  static engine::EventSystem::KeySlider Steering(const std::string& slider, float speed);

 private:
  using KeySets = std::array<std::vector<std::string>, std::size(kActions)>;
  static std::string PreferenceKey(Action action, Device device);
  static std::optional<std::vector<std::string>> Stored(Action action, Device device);
  // Every action's keys, sharing none.
  static KeySets Resolved(Device device);
};

}  // namespace game
