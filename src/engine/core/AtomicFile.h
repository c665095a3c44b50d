#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace engine {

// How far an AtomicFile write goes before it counts as done.
struct AtomicFileOptions {
  // The data is on the disk before the file takes its name, and the name before the write
  // returns, so that a power cut leaves the old file or the new one, never an empty one. Each
  // sync waits for the disk: what is cheap to make again (a cache) goes without.
  bool sync = true;
  // False refuses, writing nothing, when path already exists.
  bool replace = true;
};

// Files that are either wholly the old or wholly the new, however the program stops.
class AtomicFile {
 public:
  // Writes text to a temporary file beside path, then moves it over path; makes the folder if
  // needed. False when it could not, with errno saying why, the temporary removed and path as
  // it was.
  static bool Write(const std::filesystem::path& path, const std::string& text,
                    AtomicFileOptions options = {});
  // The same for what `write` puts into the stream.
  static bool Write(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& write,
                    AtomicFileOptions options = {});
};

}  // namespace engine
