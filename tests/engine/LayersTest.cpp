#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each folder of the engine includes only itself and the folders below it, so no two folders
// need each other; Engine, in platform, is the one place that gathers every part.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"core", {"core"}},
    {"physics", {"physics", "core"}},
    {"audio", {"audio", "core"}},
    {"render", {"render", "physics", "core"}},
    {"ui", {"ui", "render", "core"}},
    {"platform", {"platform", "ui", "render", "audio", "physics", "core"}},
};

TEST(EngineLayers, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const fs::path root = fs::path(VARROWDECK_SOURCE_DIR) / "src" / "engine";
  const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/([^/"]+)/)");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = fs::relative(entry.path(), root).begin()->string();
    auto allowed = kMayInclude.find(folder);
    ASSERT_NE(allowed, kMayInclude.end()) << "a folder with no place in the layers: " << folder;
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (!std::regex_search(line, match, include)) continue;
      EXPECT_TRUE(match[1] == "engine" && allowed->second.contains(match[2].str()))
          << fs::relative(entry.path(), root).string() << ": " << line;
    }
  }
}

}  // namespace
