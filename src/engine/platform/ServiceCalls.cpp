#include "engine/platform/ServiceCalls.h"

#include "engine/platform/Engine.h"

namespace engine {

SettingsStore& Settings() { return Engine::Get().settings(); }
Random& Rand() { return Engine::Get().random(); }
AdService& Ads() { return Engine::Get().ads(); }
Preferences& Prefs() { return Engine::Get().preferences(); }

}  // namespace engine
