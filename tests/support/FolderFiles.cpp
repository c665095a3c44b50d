/*
 * Reads back what is on the disk, so that a test can compare whole files and folder listings.
 */
#include "support/FolderFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace testing_support {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so only a sorted list can be compared.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
