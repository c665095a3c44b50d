#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A file's bytes as they are on the disk; "" for none.
std::string Bytes(const std::filesystem::path& file);
// The names in a folder, sorted: what a write left behind.
std::vector<std::string> Names(const std::filesystem::path& folder);

}  // namespace testing_support
