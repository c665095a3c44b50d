#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// Drawn art kept between launches, one file an image in a folder that may be deleted at any
// time. An entry carries its art's version and a checksum of its pixels: one that is missing,
// damaged, cut short or of another version is drawn again and replaced in one rename. A folder
// that cannot be written only means the art is drawn every time.
class ArtCache {
 public:
  using Draw = std::function<Bitmap()>;

  // Where Load keeps its files; empty (the default) keeps nothing.
  static void UseFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  // The art named `name` at `version` (raise it whenever the drawing changes): read back when
  // kept, else drawn and kept.
  static Bitmap Load(const std::string& name, uint32_t version, const Draw& draw);

  // The file an entry lives in (for tests).
  static std::filesystem::path EntryPath(const std::string& name);
};

}  // namespace engine
