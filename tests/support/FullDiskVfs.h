#pragma once

namespace testing_support {

// Makes every SQLite file write in this process fail as on a full disk while it is "full": it
// wraps the default file system of SQLite and takes its place for as long as it lives.
class FullDiskVfs {
 public:
  FullDiskVfs();
  ~FullDiskVfs();
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  void SetFull(bool full);
};

}  // namespace testing_support
