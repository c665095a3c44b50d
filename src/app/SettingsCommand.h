#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace app {

// `varrowdeck settings list | get KEY | set KEY int|float|string VALUE`, with args being the
// words after "settings". Returns the exit status (ExitStatus): kBadArgument for an empty key or
// a type other than the one the game stores the key with, among others (nothing is written
// then), kNotSaved when the value could not be stored, kNoSuchKey from `get`. Keys and values
// are printed through Printable, a line each; what is stored is as it was given.
int RunSettingsCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                       std::ostream& out, std::ostream& err);

}  // namespace app
