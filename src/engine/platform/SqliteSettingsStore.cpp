// The save in SQLite: opening it (with its checks of the folder, the file and the table), reading
// every row into the cache, backups and restores as whole copies, and writes that stay pending when
// the file refuses them, so that progress is never lost.

#include "engine/platform/SqliteSettingsStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Printable.h"
#include "engine/platform/SaveLockedError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Kept in the file as "CREATE TABLE settings(...)"; fixed so that other tools can read it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
    "('int','float','string')), value NOT NULL);";

// Opening may wait a moment for another program's write; it comes before the first frame.
constexpr int kOpenBusyTimeoutMs = 1000;

// The file is not a settings database: it is moved aside, never written to.
class DamagedFile : public SettingsStoreError {
 public:
  using SettingsStoreError::SettingsStoreError;
};

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void ThrowFor(sqlite3* db, int rc, const fs::path& path) {
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (IsDamage(rc)) throw DamagedFile(message);
  if ((rc & 0xff) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC)) {
    message = "the disk is full";
  }
  throw SettingsStoreError("cannot use settings file " + Quoted(path) + ": " + message);
}

// Steps a statement run at open to its end; its error decides between "damaged" and "fatal".
template <typename OnRow>
void ForEachRow(sqlite3* db, const fs::path& path, sqlite3_stmt* statement, OnRow&& onRow) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
  if (rc != SQLITE_DONE) ThrowFor(db, rc, path);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

const char* StorageClassName(int storage) {
  switch (storage) {
    case SQLITE_INTEGER:
      return "integer";
    case SQLITE_FLOAT:
      return "real";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "blob";
    default:
      return "null";
  }
}

// The value column as the file holds it; nothing for a blob or a null.
std::optional<StoredValue> ReadStored(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(row, 2);
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, 2);
    case SQLITE_TEXT:
      return ColumnText(row, 2);
    default:
      return std::nullopt;
  }
}

void BindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // A float widens to double exactly, so it reads back bit for bit.
    sqlite3_bind_double(statement, index, *f);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
}

void EnsureWritableDirectory(const fs::path& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error || !fs::is_directory(dir, error)) {
    std::string reason = error ? error.message() : "not a directory";
    throw SettingsStoreError("cannot create data directory " + Quoted(dir) + ": " + reason);
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    throw SettingsStoreError("data directory " + Quoted(dir) +
                             " is not writable: " + std::strerror(errno));
  }
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

constexpr std::array<const char*, 3> kSideFiles = {"-wal", "-shm", "-journal"};

bool NameTaken(const std::string& name) {
  std::error_code error;
  if (fs::exists(name, error)) return true;
  for (const char* suffix : kSideFiles) {
    if (fs::exists(name + suffix, error)) return true;
  }
  return false;
}

// The bytes of the file header that tell a write-ahead-log file (2) from one without (1).
constexpr int kWriteVersionByte = 18;
constexpr int kReadVersionByte = 19;
constexpr sqlite3_int64 kHeaderBytes = 100;

constexpr const char* kLockedText = "the save is locked by another program; nothing was restored";

bool IsLock(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Whether another program holds the save's write lock, once the busy timeout is waited out.
bool HeldByAnother(sqlite3* db) {
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return IsLock(rc);
}

// Two damaged files within a second must not overwrite each other, nor their side files.
fs::path UnusedName(const std::string& base) {
  std::string candidate = base;
  for (int n = 2; NameTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

void SqliteSettingsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteSettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteSettingsStore::SqliteSettingsStore(const fs::path& dataDir) : path_(dataDir / "settings.db") {
  EnsureWritableDirectory(dataDir);
  try {
    Open();
  } catch (const DamagedFile& damage) {
    Close();
    MoveDamagedFileAside(damage.what());
    Open();
  }
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

// [SECTION] Opening

void SqliteSettingsStore::Open() {
  cache_.clear();
  std::error_code error;
  if (fs::is_directory(path_, error)) {
    throw SettingsStoreError("settings file " + Quoted(path_) + " is a directory, not a file");
  }
  // Judge an existing file on a read-only connection: closing a read-write one would checkpoint
  // or delete the side files of a file that is about to be moved aside.
  if (fs::exists(path_, error)) {
    CheckWritable();
    RollBackHotJournal();
    Connect(SQLITE_OPEN_READONLY);
    CheckIntact(db_.get());
    CheckTable(db_.get());
    CheckTakesEveryType(db_.get());
    Close();
  }
  Connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    throw SettingsStoreError("settings file " + Quoted(path_) + " is read-only");
  }
  UseWal();
  Exec(db_.get(), kCreateTable);
  upsert_ = Prepare(db_.get(),
                    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  begin_ = Prepare(db_.get(), "BEGIN IMMEDIATE");
  commit_ = Prepare(db_.get(), "COMMIT");
  rollback_ = Prepare(db_.get(), "ROLLBACK");
  LoadCache();
  // Play must never wait on another program: a write that finds the save locked fails at once
  // and stays pending, as on a full disk, to be tried again later.
  sqlite3_busy_timeout(db_.get(), 0);
}

// Before any connection: SQLite makes its side files with the save's own mode, so opening a
// read-only save would leave read-only side files that refuse every write once the save is
// writable again. Such side files, left by older launches, get the save's mode back.
void SqliteSettingsStore::CheckWritable() {
  if (::access(path_.c_str(), W_OK) != 0) {
    throw SettingsStoreError("settings file " + Quoted(path_) + " is read-only");
  }
  std::error_code error;
  const fs::perms mode = fs::status(path_, error).permissions();
  for (const char* suffix : kSideFiles) {
    const fs::path side = path_.string() + suffix;
    if (!fs::exists(side, error) || ::access(side.c_str(), W_OK) == 0) continue;
    fs::permissions(side, mode, error);
    if (::access(side.c_str(), W_OK) != 0) {
      throw SettingsStoreError("cannot use settings file " + Quoted(path_) + ": its side file " +
                               Quoted(side) + " cannot be written (" + std::strerror(errno) + ")");
    }
  }
}

// A launch killed in its first write leaves a rollback journal that only a read-write connection
// may play back; a read-only one would refuse the file for good. A WAL file has no such journal.
void SqliteSettingsStore::RollBackHotJournal() {
  std::error_code error;
  if (fs::file_size(path_.string() + "-journal", error) == 0 || error) return;
  Connect(SQLITE_OPEN_READWRITE);
  auto read = Prepare(db_.get(), "SELECT count(*) FROM sqlite_schema");
  ForEachRow(db_.get(), path_, read.get(), [](sqlite3_stmt*) {});
  read.reset();
  Close();
}

void SqliteSettingsStore::Connect(int flags) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, flags, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) ThrowFor(db, rc, path_);
  sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
}

void SqliteSettingsStore::Close() {
  upsert_.reset();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  db_.reset();
}

void SqliteSettingsStore::CheckIntact(sqlite3* db) {
  // A row of an unknown type is skipped at load; it does not make the whole file damaged.
  Exec(db, "PRAGMA ignore_check_constraints = ON");
  // The full check: a quick one misses an index out of step with its table, and every later
  // write to such a file fails.
  auto check = Prepare(db, "PRAGMA integrity_check");
  ForEachRow(db, path_, check.get(), [](sqlite3_stmt* row) {
    std::string result = ColumnText(row, 0);
    if (result != "ok") throw DamagedFile(result);
  });
}

void SqliteSettingsStore::CheckTable(sqlite3* db) {
  bool anyObject = false;
  bool hasTable = false;
  auto objects = Prepare(db, "SELECT type, name FROM sqlite_schema");
  ForEachRow(db, path_, objects.get(), [&](sqlite3_stmt* row) {
    anyObject = true;
    hasTable = hasTable || (ColumnText(row, 0) == "table" && ColumnText(row, 1) == "settings");
  });
  // An empty database is a fresh one (or one cut short before its table was made).
  if (!hasTable) {
    if (anyObject) throw DamagedFile("it has no settings table");
    return;
  }
  using Column = std::tuple<std::string, std::string, int, int>;  // name, type, notnull, pk
  const std::vector<Column> expected = {
      {"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 1, 0}};
  std::vector<Column> columns;
  auto info = Prepare(db, "PRAGMA table_info(settings)");
  ForEachRow(db, path_, info.get(), [&](sqlite3_stmt* row) {
    columns.emplace_back(ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 3),
                         sqlite3_column_int(row, 5));
  });
  if (columns != expected) throw DamagedFile("its settings table has other columns");
}

// A table whose checks refuse one of the three types would refuse every later write of it. The
// trial rows go to a copy in memory, so the file is only read.
void SqliteSettingsStore::CheckTakesEveryType(sqlite3* db) {
  sqlite3* raw = nullptr;
  sqlite3_open(":memory:", &raw);
  std::unique_ptr<sqlite3, DatabaseCloser> trial(raw);
  Copy(db, trial.get(), path_);
  Exec(trial.get(), kCreateTable);  // a fresh file has none yet
  int rc = sqlite3_exec(trial.get(),
                        "INSERT OR REPLACE INTO settings VALUES(char(1), 'int', 0), "
                        "(char(2), 'float', 0.5), (char(3), 'string', '')",
                        nullptr, nullptr, nullptr);
  if ((rc & 0xff) == SQLITE_CONSTRAINT) throw DamagedFile("its settings table refuses some values");
}

void SqliteSettingsStore::UseWal() {
  auto mode = Prepare(db_.get(), "PRAGMA journal_mode=WAL");
  std::string journalMode;
  ForEachRow(db_.get(), path_, mode.get(),
             [&](sqlite3_stmt* row) { journalMode = ColumnText(row, 0); });
  if (journalMode != "wal") spdlog::warn("settings: journal mode is {}, not wal", journalMode);
  // Each commit reaches the disk before Set returns.
  Exec(db_.get(), "PRAGMA synchronous=FULL");
}

void SqliteSettingsStore::LoadCache() {
  auto rows = Prepare(db_.get(), "SELECT key, type, value FROM settings");
  ForEachRow(db_.get(), path_, rows.get(), [&](sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    std::string type = ColumnText(row, 1);
    // A value that another tool wrote as "5000" or 5000.0 for an int is still 5000.
    std::optional<size_t> index = SettingTypeIndex(type);
    std::optional<StoredValue> stored = ReadStored(row);
    auto value = index && stored ? ConvertLossless(*stored, *index) : std::nullopt;
    if (value && sqlite3_column_type(row, 0) != SQLITE_NULL) {
      cache_[key] = std::move(*value);
      return;
    }
    spdlog::warn("settings: cannot read row '{}' (type '{}', stored as {})", Printable(key),
                 Printable(type), StorageClassName(sqlite3_column_type(row, 2)));
    // Rows we cannot read stay in the file untouched until something takes their key.
    if (sqlite3_column_type(row, 0) != SQLITE_NULL) unreadable_[key] = std::move(stored);
  });
}

void SqliteSettingsStore::MoveDamagedFileAside(const std::string& reason) {
  fs::path target = UnusedName(path_.string() + ".corrupt-" + Timestamp());
  std::error_code error;
  fs::rename(path_, target, error);
  // A journal left beside a fresh file would be replayed into it, so the side files go too.
  for (const char* suffix : kSideFiles) {
    fs::path side = path_.string() + suffix;
    if (!error && fs::exists(side, error)) fs::rename(side, target.string() + suffix, error);
  }
  if (error) {
    throw SettingsStoreError("cannot move damaged settings file " + Quoted(path_) +
                             " aside: " + error.message());
  }
  recoveryNotice_ = "The settings file could not be read (" + reason + "); it was moved to " +
                    target.string() + " and fresh settings were started.";
}

SqliteSettingsStore::Statement SqliteSettingsStore::Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement owned(statement);
  if (rc != SQLITE_OK) ThrowFor(db, rc, path_);
  return owned;
}

void SqliteSettingsStore::Exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) ThrowFor(db, rc, path_);
}

// [SECTION] Copies of the save

bool SqliteSettingsStore::IsStoreFile(const fs::path& path) const {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path own = path_.string() + suffix;
    if (fs::equivalent(path, own, error)) return true;
    if (!error && target == fs::weakly_canonical(own, error)) return true;
  }
  return false;
}

void SqliteSettingsStore::Checkpoint() {
  // Passive: it never waits on another program, and leaves what it cannot move for next time.
  sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteSettingsStore::Copy(sqlite3* from, sqlite3* to, const fs::path& file) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to);
  sqlite3_backup_finish(backup);
  if (IsLock(rc)) throw SaveLockedError(kLockedText);
  if (rc != SQLITE_DONE) {
    throw SettingsStoreError("cannot copy the save to or from " + Quoted(file) + ": " +
                             sqlite3_errmsg(to));
  }
}

void SqliteSettingsStore::BackUpTo(const fs::path& file) {
  std::error_code error;
  if (IsStoreFile(file)) throw SettingsStoreError(Quoted(file) + " is the save itself");
  if (fs::exists(file, error)) throw SettingsStoreError(Quoted(file) + " already exists");
  // The pages as one consistent snapshot, those still in the write-ahead log among them.
  sqlite3_int64 size = 0;
  std::unique_ptr<unsigned char, decltype(&sqlite3_free)> pages(
      sqlite3_serialize(db_.get(), "main", &size, 0), sqlite3_free);
  if (!pages || size < kHeaderBytes) {
    throw SettingsStoreError("cannot read the save: " + std::string(sqlite3_errmsg(db_.get())));
  }
  // One self-contained file, fit to copy and mail around: its header says it keeps no log of
  // its own (the file format's read and write versions, 1 for a rollback journal).
  pages.get()[kWriteVersionByte] = pages.get()[kReadVersionByte] = 1;
  // Whole under its name or not there at all, and on the disk, before it counts: a restore
  // replaces the save only after this copy of it is kept.
  const std::string bytes(reinterpret_cast<const char*>(pages.get()), size_t(size));
  if (!AtomicFile::Write(file, bytes, {.sync = true, .replace = false})) {
    throw SettingsStoreError("cannot write " + Quoted(file) + ": " + std::strerror(errno));
  }
}

fs::path SqliteSettingsStore::RestoreFrom(const fs::path& file) {
  if (IsStoreFile(file)) throw SettingsStoreError(Quoted(file) + " is the save itself");
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, DatabaseCloser> source(raw);
  if (rc != SQLITE_OK) {
    throw SettingsStoreError("cannot read " + Quoted(file) + ": " + sqlite3_errstr(rc));
  }
  try {
    CheckIntact(source.get());
    CheckTable(source.get());
    CheckTakesEveryType(source.get());
  } catch (const SettingsStoreError& error) {
    throw SettingsStoreError(Quoted(file) + " is not a saved game: " + error.what());
  }
  // Found out before anything is written, so that the refusal leaves nothing behind and names
  // the lock rather than the file to restore.
  if (HeldByAnother(db_.get())) throw SaveLockedError(kLockedText);
  fs::path aside = UnusedName(path_.string() + ".before-restore-" + Timestamp());
  BackUpTo(aside);
  try {
    Copy(source.get(), db_.get(), file);
  } catch (const SettingsStoreError&) {
    // The copy is one transaction: the save is still the one kept aside.
    std::error_code ignored;
    fs::remove(aside, ignored);
    throw;
  }
  Exec(db_.get(), kCreateTable);  // a save that never got its table is a fresh one
  cache_.clear();
  LoadCache();
  return aside;
}

// [SECTION] Writing: a failure leaves the write pending in the cache.

bool SqliteSettingsStore::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) saveError_ = WriteErrorText(rc);
  sqlite3_reset(statement);
  return ok;
}

std::string SqliteSettingsStore::WriteErrorText(int rc) const {
  // Short: the player reads it on a strip across the screen.
  if ((rc & 0xff) == SQLITE_FULL || sqlite3_system_errno(db_.get()) == ENOSPC) {
    return "the disk is full";
  }
  if ((rc & 0xff) == SQLITE_BUSY) return "the save is locked by another program";
  return sqlite3_errmsg(db_.get());
}

bool SqliteSettingsStore::FileMoved() {
  int moved = 0;
  sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved) saveError_ = "the save file was moved or deleted";
  return moved != 0;
}

bool SqliteSettingsStore::Persist(const std::string& key, const SettingValue& value) {
  // SQLite ends a transaction by itself on some errors (disk full); writing the rest of it one
  // by one would save half of it.
  if (sqlite3_get_autocommit(db_.get())) return false;
  sqlite3_stmt* statement = upsert_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(statement, 2, SettingTypeName(value), -1, SQLITE_STATIC);
  BindValue(statement, 3, value);
  bool ok = Step(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool SqliteSettingsStore::SetAside(const std::string& key) {
  if (sqlite3_get_autocommit(db_.get())) return false;
  sqlite3_stmt* raw = nullptr;
  bool ok = sqlite3_exec(db_.get(),
                         "CREATE TABLE IF NOT EXISTS settings_aside(key, type, value, "
                         "moved_at TEXT NOT NULL)",
                         nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_.get(),
                               "INSERT INTO settings_aside SELECT key, type, value, "
                               "datetime('now', 'localtime') FROM settings WHERE key = ?1",
                               -1, &raw, nullptr) == SQLITE_OK;
  Statement copy(raw);
  if (!ok) {
    saveError_ = sqlite3_errmsg(db_.get());
    return false;
  }
  sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Step(raw);
}

bool SqliteSettingsStore::BeginTransaction() { return !FileMoved() && Step(begin_.get()); }

bool SqliteSettingsStore::CommitTransaction() { return Step(commit_.get()); }

void SqliteSettingsStore::RollbackTransaction() {
  // A failed commit can leave the transaction open; close it so later writes are not lost too.
  if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
}

}  // namespace engine
