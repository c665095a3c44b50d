#include <gtest/gtest.h>

#include "support/FolderLayers.h"

namespace {

// Each folder of the engine includes only itself and the folders below it, so no two folders
// need each other; Engine, in platform, is the one place that gathers every part. The engine
// includes nothing of the game.
TEST(EngineLayers, EachFolderIncludesOnlyTheFoldersBelowIt) {
  testing_support::ExpectFolderLayers(
      "engine",
      {{"core", {"core"}},
       {"physics", {"physics", "core"}},
       {"audio", {"audio", "core"}},
       {"render", {"render", "physics", "core"}},
       {"ui", {"ui", "render", "core"}},
       {"platform", {"platform", "ui", "render", "audio", "physics", "core"}}},
      {});
}

}  // namespace
