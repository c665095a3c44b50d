#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Settings kept in DIR/settings.db, one row per key. A failed write stays pending in the cache
// (see SettingsStore); only an unusable directory or file at open throws SettingsStoreError.
class SqliteSettingsStore : public SettingsStore {
 public:
  // Creates dataDir if needed. A file that is not a settings database is moved aside, never
  // overwritten, and a fresh one is started (see RecoveryNotice).
  explicit SqliteSettingsStore(const std::filesystem::path& dataDir);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  const std::filesystem::path& FilePath() const { return path_; }

  // One line for the player when a damaged file was moved aside at open; the store does not
  // print it itself, so the player reads it once.
  const std::optional<std::string>& RecoveryNotice() const { return recoveryNotice_; }

  // Whether path names the save or one of its side files: writing there would destroy it.
  bool IsStoreFile(const std::filesystem::path& path) const;
  // Writes a consistent copy of the saved state to a new file that is a whole save by itself.
  // Throws SettingsStoreError (the file exists, cannot be written).
  void BackUpTo(const std::filesystem::path& file);
  // Replaces the saved state with the one in file, once it is found to be a save; the replaced
  // one is first backed up beside the save. Returns where. Throws SettingsStoreError.
  std::filesystem::path RestoreFrom(const std::filesystem::path& file);
  void Checkpoint() override;

 protected:
  bool Persist(const std::string& key, const SettingValue& value) override;
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;
  bool SetAside(const std::string& key) override;

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  void Open();
  void CheckWritable();
  void RollBackHotJournal();
  void Connect(int flags);
  void Close();
  void CheckIntact(sqlite3* db);
  void CheckTable(sqlite3* db);
  void CheckTakesEveryType(sqlite3* db);
  void UseWal();
  void LoadCache();
  void MoveDamagedFileAside(const std::string& reason);
  Statement Prepare(sqlite3* db, const char* sql);
  void Exec(sqlite3* db, const char* sql);
  static void Copy(sqlite3* from, sqlite3* to, const std::filesystem::path& file);
  bool Step(sqlite3_stmt* statement);
  std::string WriteErrorText(int rc) const;
  bool FileMoved();

  std::filesystem::path path_;
  std::optional<std::string> recoveryNotice_;
  // Declared before the statements so they are finalized first.
  std::unique_ptr<sqlite3, DatabaseCloser> db_;
  Statement upsert_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace engine
