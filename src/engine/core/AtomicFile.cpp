/*
 * Writes a file by filling a temporary one in the same folder and renaming it over the target only
 * if no step reported an error.
 */
#include "engine/core/AtomicFile.h"

#include <unistd.h>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

bool AtomicFile::Write(const fs::path& path, const std::string& text) {
  return Write(path, [&text](std::ostream& out) { out << text; });
}

bool AtomicFile::Write(const fs::path& path, const std::function<void(std::ostream&)>& write) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  // The process id keeps two programs writing the same path apart.
  fs::path temporary = path.string() + ".tmp-" + std::to_string(::getpid());
  {
    // The scope closes the stream before the rename.
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    write(out);
    out.flush();
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) fs::rename(temporary, path, error);
  if (!error) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace engine
