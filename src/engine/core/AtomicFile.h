#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace engine {

// Files that are either wholly the old or wholly the new, however the program stops.
class AtomicFile {
 public:
  // Writes text to a temporary file beside path, then moves it over path; makes the folder if
  // needed. False when it could not, with the temporary removed and path as it was.
  static bool Write(const std::filesystem::path& path, const std::string& text);
  // The same for what `write` puts into the stream.
  static bool Write(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& write);
};

}  // namespace engine
