// Reads and writes the run's key and pad bindings in the preferences, falls back to the defaults,
// and keeps every key to one action: binding a taken key swaps it with the action that had it.

#include "game/core/ControlBindings.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceCalls.h"

namespace game {

namespace {

constexpr const char* kHoldTogglesKey = "controls.holdToggles";
// Between the keys of one action in the preferences: no key is called this.
constexpr char kSeparator = '|';

using KeyList = std::vector<std::string>;

bool Has(const KeyList& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

KeyList Defaults(ControlBindings::Action action, ControlBindings::Device device) {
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

// What the preferences hold for an action; nothing where the default serves.
std::optional<KeyList> ControlBindings::Stored(Action action, Device device) {
  auto stored = engine::Prefs().GetString(PreferenceKey(action, device));
  if (!stored || stored->empty()) return std::nullopt;
  KeyList keys;
  std::istringstream words(*stored);
  for (std::string key; std::getline(words, key, kSeparator);) {
    // A key of the other device, or none, is no binding: the default serves.
    if (key.empty() || engine::EventSystem::IsPadKey(key) != (device == Device::kPad))
      return std::nullopt;
    keys.push_back(key);
  }
  return keys;
}

ControlBindings::KeySets ControlBindings::Resolved(Device device) {
  struct Claim {
    KeyList keys;
    bool setByHand;
  };
  std::array<Claim, std::size(kActions)> claims;
  std::array<size_t, std::size(kActions)> order{};
  for (size_t i = 0; i < claims.size(); ++i) {
    std::optional<KeyList> stored = Stored(kActions[i], device);
    claims[i] = {stored.value_or(Defaults(kActions[i], device)), stored.has_value()};
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::pair(claims[a].keys.size(), claims[a].setByHand) <
           std::pair(claims[b].keys.size(), claims[b].setByHand);
  });
  KeySets sets;
  KeyList taken;
  auto take = [&](size_t action, const KeyList& keys) {
    for (const std::string& key : keys) {
      if (Has(taken, key)) continue;
      sets[action].push_back(key);
      taken.push_back(key);
    }
  };
  for (size_t i : order) take(i, claims[i].keys);
  for (size_t i : order) {
    if (sets[i].empty()) take(i, Defaults(kActions[i], device));
  }
  return sets;
}

std::vector<std::string> ControlBindings::Keys(Action action, Device device) {
  return Resolved(device)[size_t(action)];
}

std::optional<ControlBindings::Action> ControlBindings::Bind(Action action, Device device,
                                                             const std::string& key) {
  if (key.empty() || key.find(kSeparator) != std::string::npos) return std::nullopt;
  KeySets sets = Resolved(device);
  const KeyList old = std::exchange(sets[size_t(action)], {key});
  std::optional<Action> gaveUp;
  for (Action other : kActions) {
    KeyList& keys = sets[size_t(other)];
    auto at = std::find(keys.begin(), keys.end(), key);
    if (other == action || at == keys.end()) continue;
    // The sets share no key, so the old ones are free for it.
    keys.insert(keys.erase(at), old.begin(), old.end());
    gaveUp = other;
  }
  // Every action of the device is written, so a set that shared a key is stored mended.
  engine::Prefs().Batch([&] {
    for (Action each : kActions) {
      const KeyList& keys = sets[size_t(each)];
      std::string joined;
      // Its defaults are stored as none, so that they stay what is not set.
      if (keys != Defaults(each, device)) {
        for (const std::string& k : keys) {
          if (!joined.empty()) joined += kSeparator;
          joined += k;
        }
      }
      engine::Prefs().SetString(PreferenceKey(each, device), joined);
    }
  });
  return gaveUp;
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

std::string ControlBindings::ShownKeys(Action action, Device device) {
  std::string text;
  for (const std::string& key : Keys(action, device)) {
    text += (text.empty() ? "" : " / ") + Shown(key);
  }
  return text.empty() ? "-" : text;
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
