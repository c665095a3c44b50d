/*
 * Hands out the running engine's services by reference, looked up at each call and owned
 * elsewhere.
 */
#include "engine/platform/ServiceCalls.h"

#include <algorithm>

#include "engine/platform/Engine.h"
#include "engine/platform/Gamepads.h"

namespace engine {

SettingsStore& Settings() { return Engine::Get().settings(); }
Random& Rand() { return Engine::Get().random(); }
AdService& Ads() { return Engine::Get().ads(); }
Preferences& Prefs() { return Engine::Get().preferences(); }

void Rumble(float low, float high, int milliseconds) {
  // A negative time is raised to 0 before the cast, since -1 would become 4294967295 milliseconds
  // as a Uint32.
  Engine::Get().gamepads().Rumble(low, high, Uint32(std::max(milliseconds, 0)));
}

void StopRumble() { Engine::Get().gamepads().StopRumble(); }

}  // namespace engine
