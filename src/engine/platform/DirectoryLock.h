#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// An advisory lock on a directory, held while the object lives and let go by the system if the
// process dies. It keeps two programs from changing the same save at once.
class DirectoryLock {
 public:
  // Null when another process holds the lock (or the directory cannot be opened).
  static std::unique_ptr<DirectoryLock> TryTake(const std::filesystem::path& dir);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}

  int fd_;
};

}  // namespace engine
