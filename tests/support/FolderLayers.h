#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// For each folder of a source tree, the folders of that tree it may include from.
using FolderLayers = std::map<std::string, std::set<std::string>>;

// Layers stacked one on another, lowest first: each may include itself and those below.
FolderLayers Stacked(const std::vector<std::string>& lowestFirst);

// Fails for each quoted include in src/<tree> that reaches a folder of the tree outside what
// `layers` allows, or into another tree than `alsoTrees`, and for any folder with no layer.
void ExpectFolderLayers(const std::string& tree, const FolderLayers& layers,
                        const std::set<std::string>& alsoTrees);

}  // namespace testing_support
