/*
 * Passes scene loads on to the running engine's scenes, looked up at each call.
 */
#include "engine/platform/SceneCalls.h"

#include "engine/platform/Engine.h"

namespace engine {

void LoadScene(const std::string& name) { Engine::Get().scenes().LoadScene(name); }
void LoadScene(int buildIndex) { Engine::Get().scenes().LoadScene(buildIndex); }

}  // namespace engine
