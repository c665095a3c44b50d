/*
 * Checks the includes of a source tree against a table of permitted folders. Stacked builds such a
 * table from an ordered list, and ExpectFolderLayers walks the files on disk and matches their
 * include lines as text.
 */
#include "support/FolderLayers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace testing_support {

namespace fs = std::filesystem;

FolderLayers Stacked(const std::vector<std::string>& lowestFirst) {
  FolderLayers layers;
  std::set<std::string> below;
  for (const std::string& folder : lowestFirst) {
    // Inserted before the copy, so a folder may include itself: a, b, c gives a:{a}, b:{a, b},
    // c:{a, b, c}.
    below.insert(folder);
    layers[folder] = below;
  }
  return layers;
}

void ExpectFolderLayers(const std::string& tree, const FolderLayers& layers,
                        const std::set<std::string>& alsoTrees) {
  const fs::path root = fs::path(VARROWDECK_SOURCE_DIR) / "src" / tree;
  // Needs two folders in the path: "engine/ui/Canvas.h" yields engine and ui, while
  // "support/KeyTour.h" does not match.
  const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/([^/"]+)/)");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = fs::relative(entry.path(), root).begin()->string();
    auto allowed = layers.find(folder);
    ASSERT_NE(allowed, layers.end()) << "a folder with no place in the layers: " << folder;
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (!std::regex_search(line, match, include)) continue;
      const bool fits = match[1] == tree ? allowed->second.contains(match[2].str())
                                         : alsoTrees.contains(match[1].str());
      EXPECT_TRUE(fits) << tree << "/" << fs::relative(entry.path(), root).string() << ": " << line;
    }
  }
}

}  // namespace testing_support
