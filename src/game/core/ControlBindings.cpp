/*
 * Turns the two devices' stored preferences into key lists for the run. Reading goes through Keys,
 * which splits one preference string and falls back to Defaults; Steering joins both devices'
 * lists into the slider's setup. Bind and Reset write under the same PreferenceKey, where an empty
 * string stands for the default. Nothing is cached here, so a change is seen at the next call of
 * Keys or Steering.
 */
#include "game/core/ControlBindings.h"

#include <sstream>
#include <utility>

#include "engine/platform/Api.h"

namespace game {

namespace {

constexpr const char* kHoldTogglesKey = "controls.holdToggles";
// Between the keys of one action in the preferences: no key is called this.
constexpr char kSeparator = '|';

std::vector<std::string> Defaults(ControlBindings::Action action, ControlBindings::Device device) {
  using A = ControlBindings::Action;
  const bool keys = device == ControlBindings::Device::kKeys;
  switch (action) {
    case A::kSteerLeft:
      return keys ? std::vector<std::string>{"Left", "A"} : std::vector<std::string>{"PadLeft"};
    case A::kSteerRight:
      return keys ? std::vector<std::string>{"Right", "D"} : std::vector<std::string>{"PadRight"};
    case A::kHold:
      return keys ? std::vector<std::string>{"Space"}
                  : std::vector<std::string>{"PadA", "PadRightTrigger"};
    case A::kPause:
      return keys ? std::vector<std::string>{"P"} : std::vector<std::string>{"PadStart"};
  }
  return {};
}

}  // namespace

std::string ControlBindings::PreferenceKey(Action action, Device device) {
  // Indexed by the action's number, so the order must follow the enum: kHold is 2 and gives
  // "controls.hold.pad" for the pad. Bindings already stored would no longer be found if a text
  // changed.
  static const char* const names[] = {"steerLeft", "steerRight", "hold", "pause"};
  return std::string("controls.") + names[int(action)] +
         (device == Device::kKeys ? ".keys" : ".pad");
}

std::vector<std::string> ControlBindings::Keys(Action action, Device device) {
  auto stored = engine::Prefs().GetString(PreferenceKey(action, device));
  if (!stored || stored->empty()) return Defaults(action, device);
  std::vector<std::string> keys;
  std::istringstream words(*stored);
  // "Left|A" gives Left and A; one unfit word drops the whole list, including the words already
  // read.
  for (std::string key; std::getline(words, key, kSeparator);) {
    // A key of the other device, or none, is no binding: the default serves.
    if (key.empty() || engine::EventSystem::IsPadKey(key) != (device == Device::kPad))
      return Defaults(action, device);
    keys.push_back(key);
  }
  return keys;
}

void ControlBindings::Bind(Action action, Device device, const std::string& key) {
  // A key holding the separator would be read back as two, and an empty one as the default.
  if (key.empty() || key.find(kSeparator) != std::string::npos) return;
  engine::Prefs().SetString(PreferenceKey(action, device), key);
}

bool ControlBindings::HoldToggles() {
  return engine::Prefs().GetBool(kHoldTogglesKey).value_or(false);
}

void ControlBindings::SetHoldToggles(bool on) { engine::Prefs().SetBool(kHoldTogglesKey, on); }

void ControlBindings::Reset() {
  engine::Prefs().Batch([] {
    for (Action action : kActions) {
      for (Device device : {Device::kKeys, Device::kPad}) {
        // Blank rather than the default itself, so a later change in Defaults also reaches a
        // player who has reset.
        engine::Prefs().SetString(PreferenceKey(action, device), "");
      }
    }
    SetHoldToggles(false);
  });
}

std::string ControlBindings::Shown(const std::string& key) {
  // Looked up before the face-button rule; a name that neither of them covers is shown as it is,
  // such as "Space".
  static const std::pair<const char*, const char*> pad[] = {
      {"PadRightTrigger", "RT"},   {"PadStart", "Start"},         {"PadBack", "Back"},
      {"PadLeft", "D-pad \u2190"}, {"PadRight", "D-pad \u2192"},  {"PadUp", "D-pad \u2191"},
      {"PadDown", "D-pad \u2193"}, {"StickLeft", "Stick \u2190"}, {"StickRight", "Stick \u2192"},
      {"StickUp", "Stick \u2191"}, {"StickDown", "Stick \u2193"}};
  for (const auto& [name, shown] : pad) {
    if (key == name) return shown;
  }
  // The face buttons: "PadA" reads "A".
  if (key.size() == 4 && key.rfind("Pad", 0) == 0) return key.substr(3);
  return key;
}

const char* ControlBindings::Title(Action action) {
  static const char* const titles[] = {"STEER LEFT", "STEER RIGHT", "HOLD & FIRE", "PAUSE"};
  return titles[int(action)];
}

engine::EventSystem::KeySlider ControlBindings::Steering(const std::string& slider, float speed) {
  auto both = [](Action action) {
    // Keys come before buttons: steering left with the defaults yields Left, A, PadLeft.
    std::vector<std::string> keys = Keys(action, Device::kKeys);
    for (const std::string& button : Keys(action, Device::kPad)) keys.push_back(button);
    return keys;
  };
  return {
      slider,       both(Action::kSteerLeft), both(Action::kSteerRight), both(Action::kHold), speed,
      HoldToggles()};
}

}  // namespace game
