#pragma once

namespace testing_support {

// Stands in for SQLite's default file system in this process for as long as it lives: it can
// make every file write fail as on a full disk, and it counts the syncs and the sleeps (a busy
// handler waiting for a lock) of every connection opened meanwhile.
class ShimVfs {
 public:
  ShimVfs();
  ~ShimVfs();
  ShimVfs(const ShimVfs&) = delete;
  ShimVfs& operator=(const ShimVfs&) = delete;

  void SetFull(bool full);
  int Syncs() const;
  int Sleeps() const;
};

}  // namespace testing_support
