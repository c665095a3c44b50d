#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// What was written to the file, or into the folder's list of names, reaches the disk. A file
// system that has no syncs (EINVAL) keeps it as well as it can, which is all there is.
bool Sync(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

bool Move(const fs::path& from, const fs::path& to, bool replace) {
  if (replace) return ::rename(from.c_str(), to.c_str()) == 0;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // A file system that cannot refuse by itself: looking first is the best there is.
  std::error_code error;
  return errno == EINVAL && !fs::exists(to, error) && !error &&
         ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool AtomicFile::Write(const fs::path& path, const std::string& text, AtomicFileOptions options) {
  return Write(
      path, [&text](std::ostream& out) { out << text; }, options);
}

bool AtomicFile::Write(const fs::path& path, const std::function<void(std::ostream&)>& write,
                       AtomicFileOptions options) {
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::create_directories(folder, error);
  if (!options.replace && fs::exists(path, error)) {
    errno = EEXIST;
    return false;
  }
  const fs::path temporary = path.string() + ".tmp-" + std::to_string(::getpid());
  bool ok;
  {
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    write(out);
    out.close();
    ok = !out.fail();
  }
  ok = ok && (!options.sync || Sync(temporary, O_RDONLY)) && Move(temporary, path, options.replace);
  if (!ok) {
    const int why = errno;
    fs::remove(temporary, error);
    errno = why;
    return false;
  }
  // The new name itself lives in the folder.
  if (options.sync) Sync(folder, O_RDONLY | O_DIRECTORY);
  return true;
}

}  // namespace engine
