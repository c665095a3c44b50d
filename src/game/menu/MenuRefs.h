#pragma once

#include "game/core/SceneRefs.h"

namespace game {

// The kinds of scene object a menu controller is wired to.
using MenuRefs = SceneRefs;

}  // namespace game
