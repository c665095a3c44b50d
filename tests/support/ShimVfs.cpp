/*
 * Wraps SQLite's default VFS in one that forwards file calls to it, counting syncs and sleeps and
 * refusing writes on demand. Open places the real file's state behind a small header of its own
 * and points SQLite at the forwarding methods, each of which finds the real file again through
 * Inner. The counters, the switch and both VFS tables are shared by the whole process, so one
 * ShimVfs may live at a time: a second would take the shim for the real system.
 */
#include "support/ShimVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cassert>

namespace testing_support {

namespace {

// Atomic, because connections on several threads can reach these while a test reads or sets them.
std::atomic<bool> full{false};
std::atomic<int> syncs{0};
std::atomic<int> sleeps{0};
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;

// Our file, with the real one's state right after it.
struct File {
  // Must stay the first member: SQLite passes sqlite3_file pointers, which are cast back to File.
  sqlite3_file base;
  sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->Inner(); }
const sqlite3_io_methods* Real(sqlite3_file* file) { return Inner(file)->pMethods; }

int Close(sqlite3_file* f) { return Real(f)->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
  return Real(f)->xRead(Inner(f), b, n, o);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // A refused write never reaches the real file; reads, truncations and syncs still go through.
  return full ? SQLITE_FULL : Real(f)->xWrite(Inner(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->xTruncate(Inner(f), size); }
int Sync(sqlite3_file* f, int flags) {
  ++syncs;
  return Real(f)->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->xUnlock(Inner(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->xCheckReservedLock(Inner(f), out); }
int Control(sqlite3_file* f, int op, void* arg) { return Real(f)->xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->xSectorSize(Inner(f)); }
int Characteristics(sqlite3_file* f) { return Real(f)->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->xShmMap(Inner(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->xShmUnmap(Inner(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
  return Real(f)->xFetch(Inner(f), o, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->xUnfetch(Inner(f), o, p); }

int Sleep(sqlite3_vfs*, int microseconds) {
  ++sleeps;
  // The real VFS gets itself as the argument, not the shim SQLite passed in.
  return real->xSleep(real, microseconds);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_file* inner = reinterpret_cast<File*>(file)->Inner();
  int rc = real->xOpen(real, name, inner, flags, outFlags);
  // The real file's methods decide which of ours exist; on failure it has none to close.
  file->pMethods = inner->pMethods ? &methods : nullptr;
  // Our table announces version 3, so SQLite may call the shared-memory and fetch methods; the
  // real file must have them too.
  assert(!inner->pMethods || inner->pMethods->iVersion >= 3);
  return rc;
}

}  // namespace

ShimVfs::ShimVfs() {
  real = sqlite3_vfs_find(nullptr);
  // Copying the table keeps the real functions and their app data for whatever is not replaced
  // below.
  shim = *real;
  shim.zName = "shim";
  // SQLite allocates this many bytes for each open file: with a File of 8 bytes and a real state
  // of 120, it is 128.
  shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  shim.xOpen = Open;
  shim.xSleep = Sleep;
  syncs = 0;
  sleeps = 0;
  methods = {.iVersion = 3,
             .xClose = Close,
             .xRead = Read,
             .xWrite = Write,
             .xTruncate = Truncate,
             .xSync = Sync,
             .xFileSize = FileSize,
             .xLock = Lock,
             .xUnlock = Unlock,
             .xCheckReservedLock = CheckReserved,
             .xFileControl = Control,
             .xSectorSize = SectorSize,
             .xDeviceCharacteristics = Characteristics,
             .xShmMap = ShmMap,
             .xShmLock = ShmLock,
             .xShmBarrier = ShmBarrier,
             .xShmUnmap = ShmUnmap,
             .xFetch = Fetch,
             .xUnfetch = Unfetch};
  sqlite3_vfs_register(&shim, 1);
}

ShimVfs::~ShimVfs() {
  full = false;
  sqlite3_vfs_unregister(&shim);
  // SQLite picks an arbitrary default once the current one is unregistered, so the real one is
  // named again.
  sqlite3_vfs_register(real, 1);
}

void ShimVfs::SetFull(bool value) { full = value; }
int ShimVfs::Syncs() const { return syncs; }
int ShimVfs::Sleeps() const { return sleeps; }

}  // namespace testing_support
