#pragma once

// Loading a scene of the running engine, by name or by its place in the build.

#include <string>

namespace engine {

void LoadScene(const std::string& name);
void LoadScene(int buildIndex);

}  // namespace engine
