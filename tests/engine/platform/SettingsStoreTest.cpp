// The settings store: each type read back, replaced and refused, observers, value texts, batches as
// one transaction, and values kept across reopening.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>
#include <vector>

#include "engine/core/ManualClock.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SettingsStoreError.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "support/ShimVfs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, SettingValue>;

// [SECTION] Shared cache logic

TEST(SettingsStore, ReadsBackEachTypeAndEmptyValuesOtherwise) {
  MemorySettingsStore store;
  store.SetInt("Coins", 42);
  store.SetFloat("Volume", 0.75f);
  store.SetString("Name", "Ada");

  EXPECT_EQ(store.GetInt("Coins"), 42);
  EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
  EXPECT_EQ(store.GetString("Name"), "Ada");
  EXPECT_TRUE(store.HasKey("Coins"));

  EXPECT_FALSE(store.HasKey("Missing"));
  EXPECT_EQ(store.GetInt("Missing"), 0);
  EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
  EXPECT_EQ(store.GetString("Missing"), "");

  // A read as another type acts like a missing key. Nothing is converted: the int 42 gives "" and
  // 0.0f, not "42" and 42.0f.
  EXPECT_EQ(store.GetString("Coins"), "");
  EXPECT_EQ(store.GetFloat("Coins"), 0.0f);
  EXPECT_EQ(store.GetInt("Volume"), 0);
  EXPECT_EQ(store.GetInt("Name"), 0);
}

TEST(SettingsStore, WritingAnotherTypeReplacesTheValue) {
  MemorySettingsStore store;
  store.SetInt("Key", 7);
  store.SetString("Key", "seven");
  // A key holds one value in all, not one for each type, so the int 7 is gone once the string is
  // set.
  EXPECT_EQ(store.GetInt("Key"), 0);
  EXPECT_EQ(store.GetString("Key"), "seven");
}

TEST(SettingsStore, RefusesNonFiniteFloatsAndKeepsTheOldValue) {
  MemorySettingsStore store;
  store.SetFloat("Speed", 2.5f);
  // Refused without an exception: Speed stays at 2.5, and Other, which had no value before, is not
  // created.
  store.SetFloat("Speed", std::nanf(""));
  store.SetFloat("Speed", INFINITY);
  store.SetFloat("Other", -INFINITY);
  EXPECT_EQ(store.GetFloat("Speed"), 2.5f);
  EXPECT_FALSE(store.HasKey("Other"));
}

// Each observer hears every write until its subscription goes; the others hear on.
TEST(SettingsStore, EveryObserverSeesEachWrite) {
  using Seen = std::vector<std::pair<std::string, SettingValue>>;
  MemorySettingsStore store;
  Seen first, second;
  // The observer keeps a reference to the caller's vector, so the vector has to outlive the
  // subscription. That is why first and second are declared before one and two.
  auto watch = [&store](Seen& seen) {
    return store.AddWriteObserver([&seen](const std::string& key, const SettingValue& value) {
      seen.emplace_back(key, value);
    });
  };
  Subscription one = watch(first);
  {
    // Two ends with this block, so second misses the write to C, while first hears all three.
    Subscription two = watch(second);
    store.SetInt("A", 1);
    store.SetString("B", "b");
  }
  store.SetFloat("C", 0.5f);
  EXPECT_EQ(first, (Seen{{"A", 1}, {"B", "b"}, {"C", 0.5f}}));
  EXPECT_EQ(second, (Seen{{"A", 1}, {"B", "b"}}));
}

TEST(SettingsStore, ValueTextIsShortestThatReadsBack) {
  struct Case {
    SettingValue value;
    std::string text;
  };
  const std::vector<Case> cases = {{5.2f, "5.2"},    {-25.0f, "-25"}, {0.1f, "0.1"},
                                   {1e10f, "1e+10"}, {-7, "-7"},      {std::string("a b"), "a b"}};
  for (const auto& c : cases) EXPECT_EQ(SettingValueText(c.value), c.text);

  // Values that are hard to write out: 1/3 has no finite decimal, 3.4028235e38 is the largest
  // float and 1e-45 reads as the smallest one above zero. Since -0.0 == 0.0, the sign is compared
  // separately.
  for (float f : {5.2f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -0.0f}) {
    std::string text = SettingValueText(f);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(std::signbit(back), std::signbit(f)) << text;
    EXPECT_EQ(back, f) << text;
  }
}

// Records what reaches the backing store, to check what a batch does to it.
class RecordingStore : public SettingsStore {
 public:
  std::vector<std::string> log;

 protected:
  // The hooks report success, so a batch runs through to its commit and the log holds just the
  // order of the calls.
  bool Persist(const std::string& key, const SettingValue&) override {
    log.push_back(key);
    return true;
  }
  bool BeginTransaction() override {
    log.push_back("begin");
    return true;
  }
  bool CommitTransaction() override {
    log.push_back("commit");
    return true;
  }
  void RollbackTransaction() override { log.push_back("rollback"); }
};

TEST(SettingsStoreBatch, NestedBatchesMakeOneTransaction) {
  RecordingStore store;
  store.Batch([&] {
    store.SetInt("A", 1);
    store.Batch([&] { store.SetInt("B", 2); });
    store.SetInt("C", 3);
  });
  // A set outside a batch is a transaction of its own, so D has its own begin and commit in the
  // log, while the inner batch around B adds none.
  store.SetInt("D", 4);
  std::vector<std::string> expected = {"begin", "A", "B", "C", "commit", "begin", "D", "commit"};
  EXPECT_EQ(store.log, expected);
}

TEST(SettingsStoreBatch, ThrowingStoresNothingAndRestoresTheCache) {
  RecordingStore store;
  store.Batch([&] {
    store.SetInt("A", 1);
    store.SetString("S", "keep");
  });
  // Drops the calls of the first batch, so that the log shows only what the throwing one does.
  store.log.clear();
  // The exception passes through both batches. The store sees neither a begin nor a rollback,
  // because a batch's writes are held back until the outermost one ends.
  EXPECT_THROW(store.Batch([&] {
    store.SetInt("A", 2);
    store.Batch([&] {
      store.SetString("B", "new");
      throw std::runtime_error("boom");
    });
  }),
               std::runtime_error);
  // A is back at 1 and the new key B is gone, from the cache as well as from the list of unsaved
  // keys.
  Values before = {{"A", 1}, {"S", std::string("keep")}};
  EXPECT_EQ(store.All(), before);
  EXPECT_TRUE(store.log.empty());
  EXPECT_TRUE(store.Unsaved().empty());
  std::vector<std::string> expected;

  // The depth is back to zero: the next batch opens and commits its own transaction.
  store.log.clear();
  store.Batch([&] { store.SetInt("C", 3); });
  expected = {"begin", "C", "commit"};
  EXPECT_EQ(store.log, expected);
}

// [SECTION] SQLite store

// A fresh directory under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    // The process id and a random number keep test processes that run side by side out of each
    // other's directories.
    path_ = fs::temp_directory_path() /
            ("settings-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // The overload that takes an error code does not throw on a failed removal; an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // Each object removes its directory, so a copy would delete the files while the other object
  // still used them.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A second connection to the file, as another tool would open it.
class RawDb {
 public:
  // Creates the file if it is missing, which the tests that prepare a database rely on. SQLite
  // gives back a handle even when opening fails, so the destructor closes it either way.
  explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // The message is allocated by SQLite and must be freed by it. Without an error the pointer is
    // null, which sqlite3_free accepts.
    sqlite3_free(error);
  }
  // First column of the first row, "" when there is none.
  std::string Query(const std::string& sql) {
    std::string result;
    sqlite3_exec(
        db_, sql.c_str(),
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
          // A result other than 0 stops after the first row. sqlite3_exec then reports an abort,
          // which is expected here, so its result is not checked. A null column reads as "NULL",
          // to set it apart from having no row.
          return 1;
        },
        &result, nullptr);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

// One test compares this text with the one SQLite keeps for the table, so a change of spacing
// counts as a change. Others create files with it that the store must accept as its own.
constexpr const char* kSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
    "('int','float','string')), value NOT NULL)";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the caller goes on. Earlier contents are replaced.
  std::ofstream(file, std::ios::binary) << bytes;
}

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir_.Path() / "settings.db"; }
  // The pattern must fit the whole name, so a "-wal" file moved along with a damaged database is
  // not counted as a copy. Directory order is unspecified, and so is the order of the result.
  std::vector<fs::path> CorruptCopies() const {
    static const std::regex kName(R"(settings\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      if (std::regex_match(entry.path().filename().string(), kName)) found.push_back(entry.path());
    }
    return found;
  }

  TempDir dir_;
};

TEST_F(SqliteSettingsStoreTest, KeepsEveryTypeAcrossReopen) {
  // Low is the smallest int, written as a subtraction because 2147483648 does not fit an int.
  // Sneaky would break a statement put together by pasting values into the SQL text.
  Values written = {{"Coins", 1234},
                    {"Low", -2147483647 - 1},
                    {"Speed", 5.2f},
                    {"Angle", -25.0f},
                    {"Tiny", 1e-45f},
                    {"Empty", std::string()},
                    {"Sneaky", std::string("x'); DROP TABLE settings;--")},
                    {"Unicode", std::string("f\xC3\xBCr \t tab")}};
  {
    SqliteSettingsStore store(dir_.Path());
    EXPECT_TRUE(store.All().empty());
    for (const auto& [key, value] : written) {
      // The variant holds one type at a time, so exactly one of these three setters runs for each
      // entry.
      if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
      if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
      if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
  }
  // The first store was closed by the block above, so these values can only come from the file.
  SqliteSettingsStore reopened(dir_.Path());
  EXPECT_EQ(reopened.All(), written);
  EXPECT_FALSE(reopened.RecoveryNotice());
  EXPECT_EQ(reopened.FilePath(), File());
}

TEST_F(SqliteSettingsStoreTest, FileHasTheFixedSchemaWalAndTypedValues) {
  SqliteSettingsStore store(dir_.Path());
  store.SetInt("I", 3);
  store.SetFloat("F", 5.2f);
  store.SetString("S", "3");

  RawDb raw(File());
  EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_schema WHERE name = 'settings'"), kSchema);
  // WAL mode is recorded in the database file, which is why a second connection sees it too.
  EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
  // The value column has no declared type, so SQLite keeps each value as it was bound: the string
  // "3" stays text and is not turned into an integer.
  EXPECT_EQ(raw.Query("SELECT group_concat(key || ':' || type || ':' || typeof(value), ' ') "
                      "FROM (SELECT * FROM settings ORDER BY key)"),
            "F:float:real I:int:integer S:string:text");
}

// A batch is one commit, and so one sync on the main thread, however many writes it holds.
TEST_F(SqliteSettingsStoreTest, EachSetIsCommittedBeforeItReturnsAndBatchAtItsEndWithOneSync) {
  // Declared before the store, so that it is there when the store opens its file and goes only
  // after the store has closed it.
  testing_support::ShimVfs vfs;
  SqliteSettingsStore store(dir_.Path());
  RawDb raw(File());
  store.SetInt("A", 1);
  // Another connection sees only committed data, so finding the row here shows that SetInt had
  // committed before it returned.
  EXPECT_EQ(raw.Query("SELECT value FROM settings WHERE key = 'A'"), "1");

  const int syncs = vfs.Syncs();
  store.Batch([&] {
    store.SetInt("A", 2);
    store.Batch([&] { store.SetInt("B", 3); });
    for (int i = 0; i < 6; ++i) store.SetInt("C", i);
    // Inside the batch the other connection still sees just the first A. Afterwards it sees
    // "2,3,5": of the six writes to C, the values 0 to 5, the last one stays.
    EXPECT_EQ(raw.Query("SELECT count(*) FROM settings"), "1");
  });
  EXPECT_EQ(raw.Query("SELECT group_concat(value, ',') FROM settings"), "2,3,5");
  EXPECT_EQ(vfs.Syncs() - syncs, 1);
}

TEST_F(SqliteSettingsStoreTest, ThrowingBatchLeavesFileAndCacheAsBefore) {
  {
    SqliteSettingsStore store(dir_.Path());
    store.SetInt("A", 1);
    EXPECT_THROW(store.Batch([&] {
      store.SetInt("A", 2);
      store.SetFloat("B", 3.0f);
      throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.All(), (Values{{"A", 1}}));
    store.SetInt("C", 4);  // the connection is out of the transaction again
  }
  SqliteSettingsStore reopened(dir_.Path());
  EXPECT_EQ(reopened.All(), (Values{{"A", 1}, {"C", 4}}));
}

TEST_F(SqliteSettingsStoreTest, ReadsWhatConvertsAndLeavesOtherRowsInTheFile) {
  {
    RawDb raw(File());
    raw.Exec(kSchema);
    // Lets the rows go in whose type the table's own CHECK would refuse, such as 'bool'.
    raw.Exec("PRAGMA ignore_check_constraints = ON");
    raw.Exec(
        "INSERT INTO settings VALUES ('Good', 'string', 'yes'), ('Num', 'int', 9), "
        "('TextInt', 'int', '12'), ('IntFloat', 'float', 3), ('Bool', 'bool', 1), "
        "('Huge', 'int', 5000000000), ('Wide', 'float', 1e300), ('Blob', 'string', x'00'), "
        "(NULL, 'int', 1)");
  }
  {
    SqliteSettingsStore store(dir_.Path());
    // Four of the nine rows load: the text '12' converts to an int and the integer 3 to a float.
    // 5000000000 is past the range of an int and 1e300 past that of a float; the unknown type, the
    // blob and the null key cannot be read either.
    EXPECT_EQ(
        store.All(),
        (Values{{"Good", std::string("yes")}, {"Num", 9}, {"TextInt", 12}, {"IntFloat", 3.0f}}));
    EXPECT_FALSE(store.RecoveryNotice());
    store.SetInt("Num", 10);
  }
  RawDb raw(File());
  // Still nine rows: the write to Num replaced its own row, and the five rows that did not load
  // were not deleted.
  EXPECT_EQ(raw.Query("SELECT count(*) FROM settings"), "9");
}

// Rows another tool wrote: what converts to the default's type without loss is kept; the rest
// goes to a side table before the default takes its place.
TEST_F(SqliteSettingsStoreTest, DefaultsKeepWhatConvertsAndSetTheRestAside) {
  {
    RawDb raw(File());
    raw.Exec(kSchema);
    raw.Exec("PRAGMA ignore_check_constraints = ON");
    raw.Exec(
        "INSERT INTO settings VALUES ('TotalCoins', 'int', '5000'), ('TotalKeys', 'int', 3.0), "
        "('TotalDiamonds', 'integer', 12), ('Sfx', 'int', -4), ('Level', 'int', 'lots'), "
        "('Music', 'string', 'loud'), ('Name', 'blob', x'00'), ('Keep', 'int', 1)");
  }
  // The default's type decides what a row becomes. Text '5000' gives 5000, 3.0 gives 3, and the
  // int -4 gives -4.0f for Sfx. 'lots' and 'loud' are no numbers, so Level and Music take their
  // defaults. Keep has a readable value and stays 1, not 9.
  const Values defaults = {{"TotalCoins", 100}, {"TotalKeys", 5}, {"TotalDiamonds", 5},
                           {"Sfx", 0.0f},       {"Level", 1},     {"Music", -25.0f},
                           {"Keep", 9}};
  {
    SqliteSettingsStore store(dir_.Path());
    store.Batch([&] {
      for (const auto& [key, value] : defaults) store.SetDefault(key, value);
    });
    store.SetString("Name", "Ada");  // an owner's first write over a row it cannot read
    EXPECT_EQ(store.All(), (Values{{"TotalCoins", 5000},
                                   {"TotalKeys", 3},
                                   {"TotalDiamonds", 12},
                                   {"Sfx", -4.0f},
                                   {"Level", 1},
                                   {"Music", -25.0f},
                                   {"Name", std::string("Ada")},
                                   {"Keep", 1}}));
    // The three values are those of Level, Music and Name. Taking the notice also clears it, so it
    // is given out only once.
    auto notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->rfind("3 saved value(s)", 0), 0u) << *notice;
    EXPECT_FALSE(store.TakeNotice());
  }
  SqliteSettingsStore reopened(dir_.Path());
  EXPECT_EQ(reopened.GetInt("TotalCoins"), 5000);
  RawDb raw(File());
  // The side table keeps the old type and the exact bytes: 6C6F7473 is the text "lots" in hex.
  EXPECT_EQ(raw.Query("SELECT group_concat(key || ':' || type || ':' || hex(value), ' ') FROM "
                      "(SELECT * FROM settings_aside ORDER BY key)"),
            "Level:int:6C6F7473 Music:string:6C6F7564 Name:blob:00");
  // Each underscore stands for one character, so this checks that the time has the form of a date
  // followed by more, without fixing its value.
  EXPECT_EQ(raw.Query("SELECT count(*) FROM settings_aside WHERE moved_at LIKE '20__-__-__ %'"),
            "3");
}

TEST_F(SqliteSettingsStoreTest, DamagedFileIsMovedAsideReportedAndReplaced) {
  const fs::path scratch = dir_.Path() / "scratch.db";
  auto databaseWith = [&](const std::string& sql) {
    fs::remove(scratch);
    // The temporary connection closes at the end of this statement, so the file is complete before
    // its bytes are read.
    RawDb(scratch).Exec(sql);
    return ReadBytes(scratch);
  };
  // The two extra tables add pages. Cut in half, the file still starts with a valid header but
  // lacks pages that the header counts.
  std::string valid = databaseWith(std::string(kSchema) +
                                   "; INSERT INTO settings VALUES('A', 'int', 1);"
                                   "CREATE TABLE padding(x); CREATE TABLE more(y);");
  fs::remove(scratch);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The short header is given with its length, 18, because a plain C string would end at its first
  // NUL. In the last case the first 8192 bytes, two pages of 4096, hold the schema and a table
  // with 'A', while the index page that follows comes from a file with 'B'.
  const std::vector<Case> cases = {
      {"garbage", std::string(5000, 'x')},
      {"truncated header", std::string("SQLite format 3\0\x10\x00", 18)},
      {"truncated database", valid.substr(0, valid.size() / 2)},
      {"foreign database", databaseWith("CREATE TABLE scores(name, points)")},
      {"other settings table", databaseWith("CREATE TABLE settings(key TEXT PRIMARY KEY, v)")},
      {"table that refuses strings",
       databaseWith("CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type "
                    "IN ('int','float','floatg')), value NOT NULL)")},
      // The table's page of one file before the key index's page of another.
      {"index out of step with its table",
       databaseWith(std::string(kSchema) + "; INSERT INTO settings VALUES('A', 'int', 1)")
               .substr(0, 8192) +
           databaseWith(std::string(kSchema) + "; INSERT INTO settings VALUES('B', 'int', 1)")
               .substr(8192)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty directory, since a copy left by the case before would make
    // the count below more than one.
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    WriteBytes(File(), c.bytes);
    // A side file belongs to the database beside it. It must move away under the matching name, or
    // it would lie next to the new database that takes the old one's place.
    WriteBytes(File().string() + "-wal", "side file");
    {
      SqliteSettingsStore store(dir_.Path());
      auto copies = CorruptCopies();
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_EQ(ReadBytes(copies[0]), c.bytes);
      EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), "side file");
      ASSERT_TRUE(store.RecoveryNotice());
      // The notice has to name the copy, so the player can find the old file, and to fit on one
      // line.
      EXPECT_NE(store.RecoveryNotice()->find(copies[0].string()), std::string::npos);
      EXPECT_EQ(store.RecoveryNotice()->find('\n'), std::string::npos);
      EXPECT_TRUE(store.All().empty());
      store.SetInt("Fresh", 1);
    }
    SqliteSettingsStore reopened(dir_.Path());
    // The replacement is a sound database, so the second open has nothing to recover and reports
    // nothing.
    EXPECT_FALSE(reopened.RecoveryNotice());
    EXPECT_EQ(reopened.All(), (Values{{"Fresh", 1}}));
  }
}

// A file offered for a restore must have the save's own table, column for column: any other
// table would be copied over the save and break the next load or write.
TEST_F(SqliteSettingsStoreTest, RestoreTakesOnlyAFileWithTheSavesOwnTable) {
  const std::string kCheckedType = "type TEXT NOT NULL CHECK(type IN ('int','float','string'))";
  const std::string kRow = "('Coins', 'int', 9999)";
  struct Case {
    const char* name;
    std::string table;
    std::string row;
    bool taken;
  };
  // The refused tables are near misses. Renaming value to amount, for one, leaves the number,
  // order and types of the columns as they were, so comparing only those would let it through.
  const Case cases[] = {
      {"the save's own", kSchema, kRow, true},
      {"an extra column",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, " + kCheckedType + ", value NOT NULL, note)",
       "('Coins', 'int', 9999, '')", false},
      {"a column missing", "CREATE TABLE settings(key TEXT PRIMARY KEY, value NOT NULL)",
       "('Coins', 9999)", false},
      {"a column renamed",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, " + kCheckedType + ", amount NOT NULL)", kRow,
       false},
      {"a typed value column",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, " + kCheckedType + ", value INTEGER NOT NULL)",
       kRow, false},
      {"no primary key", "CREATE TABLE settings(key TEXT, " + kCheckedType + ", value NOT NULL)",
       kRow, false},
      {"a type that may be missing",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value NOT NULL)", kRow, false},
  };
  auto keptAside = [&] {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      // Adds the bool as 0 or 1, which counts the files with this prefix.
      n += entry.path().filename().string().starts_with("settings.db.before-restore-");
    }
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    const fs::path offered = dir_.Path() / "offered.db";
    RawDb(offered).Exec(c.table + "; INSERT INTO settings VALUES" + c.row);
    SqliteSettingsStore store(dir_.Path());
    // The save has 5 coins and the offered file 9999, so the value alone tells which of the two is
    // in use.
    store.SetInt("Coins", 5);
    if (c.taken) {
      store.RestoreFrom(offered);
      EXPECT_EQ(store.All(), (Values{{"Coins", 9999}}));
      // A restore that goes ahead first keeps one copy of the save it replaces.
      EXPECT_EQ(keptAside(), 1);
      continue;
    }
    try {
      store.RestoreFrom(offered);
      ADD_FAILURE() << "restored";
    } catch (const SettingsStoreError& error) {
      EXPECT_NE(std::string(error.what()).find("is not a saved game"), std::string::npos)
          << error.what();
    }
    // A refusal must leave three things alone: the values in memory, the directory with no copy in
    // it, and the row in the file.
    EXPECT_EQ(store.All(), (Values{{"Coins", 5}}));
    EXPECT_EQ(keptAside(), 0) << "nothing left behind";
    EXPECT_EQ(RawDb(File()).Query("SELECT value FROM settings WHERE key = 'Coins'"), "5");
  }
}

TEST_F(SqliteSettingsStoreTest, SecondDamagedFileDoesNotReplaceTheFirst) {
  WriteBytes(File(), "first broken file");
  { SqliteSettingsStore store(dir_.Path()); }
  // A leftover side file of the first store must not be read together with the second broken file.
  // Removing a file that does not exist is no error.
  fs::remove(File().string() + "-wal");
  WriteBytes(File(), "second broken file");
  { SqliteSettingsStore store(dir_.Path()); }
  std::vector<std::string> contents;
  for (const auto& copy : CorruptCopies()) contents.push_back(ReadBytes(copy));
  // The directory may list the two copies in either order.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SqliteSettingsStoreTest, EmptyFileIsAFreshStore) {
  // SQLite takes a file of zero bytes for a new database, so there is no damage to report and
  // nothing to set aside.
  WriteBytes(File(), "");
  SqliteSettingsStore store(dir_.Path());
  EXPECT_FALSE(store.RecoveryNotice());
  EXPECT_TRUE(CorruptCopies().empty());
  store.SetInt("A", 1);
  EXPECT_EQ(RawDb(File()).Query("SELECT value FROM settings"), "1");
}

// The files a launch killed inside a write leaves behind: the database as it was on disk and
// the hot rollback journal that undoes the half-written transaction.
TEST_F(SqliteSettingsStoreTest, HotJournalIsRolledBackAndTheSaveOpens) {
  const fs::path scratch = dir_.Path() / "scratch.db";
  {
    RawDb raw(scratch);
    raw.Exec(std::string(kSchema) + "; INSERT INTO settings VALUES('TotalCoins', 'int', 5000)");
    // A tiny page cache spills the transaction to the file before it commits.
    raw.Exec("PRAGMA cache_size = 1; BEGIN");
    for (int i = 0; i < 500; ++i) {
      raw.Exec("INSERT INTO settings VALUES('K" + std::to_string(i) + "', 'int', " +
               std::to_string(i) + ")");
    }
    // Copied while the transaction is still open, since closing the connection would roll it back
    // and remove the journal.
    fs::copy_file(scratch, File());
    // An empty journal would mean that nothing had spilled to the file, and the test would then
    // prove nothing.
    ASSERT_GT(fs::file_size(scratch.string() + "-journal"), 0u);
    // SQLite finds a journal by its name, which must be the database's own name with "-journal"
    // added.
    fs::copy_file(scratch.string() + "-journal", File().string() + "-journal");
  }
  SqliteSettingsStore store(dir_.Path());
  // None of the 500 K rows may show: the journal takes the file back to the one row that was
  // committed.
  EXPECT_EQ(store.All(), (Values{{"TotalCoins", 5000}}));
  EXPECT_FALSE(store.RecoveryNotice());
  EXPECT_TRUE(CorruptCopies().empty());
  store.SetInt("TotalCoins", 5001);
  EXPECT_EQ(RawDb(File()).Query("SELECT value FROM settings WHERE key = 'TotalCoins'"), "5001");
}

TEST_F(SqliteSettingsStoreTest, SaveThatIsADirectoryIsSaidToBeOne) {
  fs::create_directories(File());
  try {
    SqliteSettingsStore store(dir_.Path());
    ADD_FAILURE() << "opened a directory";
  } catch (const SettingsStoreError& error) {
    EXPECT_NE(std::string(error.what()).find("is a directory"), std::string::npos) << error.what();
  }
  // The directory must still be there, neither moved aside as a damaged file nor replaced.
  EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(SqliteSettingsStoreTest, CreatesMissingDirectories) {
  fs::path nested = dir_.Path() / "a" / "b" / "c";
  SqliteSettingsStore store(nested);
  store.SetInt("A", 1);
  EXPECT_TRUE(fs::is_regular_file(nested / "settings.db"));
}

TEST_F(SqliteSettingsStoreTest, UnusableDirectoryIsAOneLineErrorNamingIt) {
  WriteBytes(dir_.Path() / "file", "not a directory");
  // Two ways to fail: the path itself is a file, or the directory above it is one, so that it
  // cannot be created.
  for (const fs::path& bad : {dir_.Path() / "file", dir_.Path() / "file" / "sub"}) {
    try {
      SqliteSettingsStore store(bad);
      ADD_FAILURE() << "opened " << bad;
    } catch (const SettingsStoreError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(bad.string()), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos);
    }
  }
}

TEST_F(SqliteSettingsStoreTest, ReadOnlyFileIsAnError) {
  // For root the open below would succeed, because file modes do not hold it back.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes through file modes";
  { SqliteSettingsStore store(dir_.Path()); }
  fs::permissions(File(), fs::perms::owner_read);
  EXPECT_THROW(SqliteSettingsStore store(dir_.Path()), SettingsStoreError);
}

TEST_F(SqliteSettingsStoreTest, FailingWritesAreLoggedAndKeepTheCache) {
  SqliteSettingsStore store(dir_.Path());
  store.SetInt("A", 1);
  // Pulls the table out from under the open store. The writes after this fail in the file, yet the
  // game goes on reading its new values from memory.
  RawDb(File()).Exec("DROP TABLE settings");
  store.SetInt("A", 2);
  store.Batch([&] { store.SetString("B", "b"); });
  EXPECT_EQ(store.All(), (Values{{"A", 2}, {"B", std::string("b")}}));

  // Goes one step further and removes the files themselves while the store has them open; a write
  // must still not throw.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
  store.SetFloat("C", 1.5f);
  EXPECT_EQ(store.GetFloat("C"), 1.5f);
}

TEST_F(SqliteSettingsStoreTest, BatchEndedEarlyBySqliteSavesNoneOfIt) {
  SqliteSettingsStore store(dir_.Path());
  RawDb raw(File());
  // Stands in for a disk-full error, after which SQLite rolls the transaction back itself.
  raw.Exec(
      "CREATE TRIGGER full BEFORE INSERT ON settings WHEN NEW.key = 'Boom' "
      "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
  // The trigger ends the transaction at Boom, in the middle of the batch. C comes after it and
  // must not be committed on its own, so the file keeps no row at all.
  store.Batch([&] {
    store.SetInt("A", 1);
    store.SetInt("Boom", 2);
    store.SetInt("C", 3);
  });
  EXPECT_EQ(store.All(), (Values{{"A", 1}, {"Boom", 2}, {"C", 3}}));
  EXPECT_EQ(raw.Query("SELECT count(*) FROM settings"), "0");
  // The three keys stay pending in the order they were written, including A, which SQLite had
  // accepted before the rollback.
  EXPECT_EQ(store.Unsaved(), (std::vector<std::string>{"A", "Boom", "C"}));
  raw.Exec("DROP TRIGGER full");
  // An ordinary write takes the pending ones along, so all four keys reach the file together.
  store.SetInt("D", 4);
  EXPECT_EQ(raw.Query("SELECT group_concat(key) FROM (SELECT key FROM settings ORDER BY key)"),
            "A,Boom,C,D");
  EXPECT_TRUE(store.Unsaved().empty());
}

TEST_F(SqliteSettingsStoreTest, AfterACheckpointTheFileAloneHoldsEverything) {
  SqliteSettingsStore store(dir_.Path());
  store.SetInt("TotalCoins", 5000);
  store.Checkpoint();
  TempDir elsewhere;
  // Only the main file is copied. A row still waiting in the "-wal" file would be missing from the
  // copy.
  fs::copy_file(File(), elsewhere.Path() / "settings.db");
  SqliteSettingsStore copy(elsewhere.Path());
  EXPECT_EQ(copy.All(), (Values{{"TotalCoins", 5000}}));
}

// Records each write the store reports as stored.
struct SeenWrites {
  std::vector<std::string> keys;
  Subscription watching;
  // The observer holds this object's address, so the object must stay where it is while it
  // watches. The subscription is declared after keys and so ends before they are destroyed.
  void Watch(SettingsStore& store) {
    watching = store.AddWriteObserver(
        [this](const std::string& key, const SettingValue&) { keys.push_back(key); });
  }
};

TEST_F(SqliteSettingsStoreTest, WritesOnAFullDiskStayPendingUntilTheDiskHasRoom) {
  testing_support::ShimVfs disk;
  SqliteSettingsStore store(dir_.Path());
  SeenWrites seen;
  seen.Watch(store);
  store.SetInt("Level", 1);
  disk.SetFull(true);
  store.Batch([&] {
    store.SetInt("Level", 2);
    store.SetInt("HighScore", 900);
  });
  store.SetInt("TotalCoins", 150);
  // Level is listed once, at its place in the order of the failed writes, although an older value
  // of it is already in the file.
  EXPECT_EQ(store.Unsaved(), (std::vector<std::string>{"Level", "HighScore", "TotalCoins"}));
  EXPECT_NE(store.SaveError().find("full"), std::string::npos) << store.SaveError();
  EXPECT_EQ(seen.keys, (std::vector<std::string>{"Level"})) << "only what reached the file";
  EXPECT_FALSE(store.Save());

  disk.SetFull(false);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.Unsaved().empty());
  EXPECT_EQ(store.SaveError(), "");
  // Observers hear a write when it is stored, not when it is set. The second Level and the two new
  // keys therefore arrive only with the Save that succeeded.
  EXPECT_EQ(seen.keys, (std::vector<std::string>{"Level", "Level", "HighScore", "TotalCoins"}));
  SqliteSettingsStore reopened(dir_.Path());
  EXPECT_EQ(reopened.All(), (Values{{"Level", 2}, {"HighScore", 900}, {"TotalCoins", 150}}));
}

TEST_F(SqliteSettingsStoreTest, SettingTheStoredValueAgainWritesNothingYetIsHeard) {
  SqliteSettingsStore store(dir_.Path());
  store.Batch([&] {
    store.SetString("IsBigEnemyDestroyed", "No");
    store.SetInt("Level", 3);
    store.SetFloat("Zero", 0.0f);
  });
  SeenWrites seen;
  seen.Watch(store);
  RawDb other(File());
  other.Exec("BEGIN IMMEDIATE");  // a write that tries the file now fails
  // The lock serves as a detector: had the store tried to write the same value again, the key
  // would now be listed as unsaved.
  store.SetString("IsBigEnemyDestroyed", "No");
  store.Batch([&] {
    store.SetInt("Level", 3);
    store.SetFloat("Zero", 0.0f);
  });
  EXPECT_TRUE(store.Unsaved().empty());
  EXPECT_EQ(store.SaveError(), "");
  EXPECT_EQ(seen.keys, (std::vector<std::string>{"IsBigEnemyDestroyed", "Level", "Zero"}));

  // Another sign or type is another value; the unchanged one is heard in its place among them,
  // once they are stored.
  seen.keys.clear();
  // The lock is still held, so Zero with its new sign and Level with its new type stay pending.
  // The unchanged string waits with them, to be heard second of the three and not ahead of Zero.
  store.Batch([&] {
    store.SetFloat("Zero", -0.0f);
    store.SetString("IsBigEnemyDestroyed", "No");
    store.SetFloat("Level", 3.0f);
  });
  EXPECT_EQ(store.Unsaved(), (std::vector<std::string>{"Zero", "Level"}));
  EXPECT_TRUE(seen.keys.empty());
  other.Exec("ROLLBACK");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(seen.keys, (std::vector<std::string>{"Zero", "IsBigEnemyDestroyed", "Level"}));
  EXPECT_EQ(SqliteSettingsStore(dir_.Path()).All(),
            (Values{{"IsBigEnemyDestroyed", std::string("No")}, {"Level", 3.0f}, {"Zero", -0.0f}}));
}

TEST_F(SqliteSettingsStoreTest, FullDiskAtOpenSaysTheDiskIsFull) {
  testing_support::ShimVfs disk;
  // Set before the store exists, because a new store already has to write its table when it opens.
  disk.SetFull(true);
  try {
    SqliteSettingsStore store(dir_.Path());
    ADD_FAILURE() << "opened on a full disk";
  } catch (const SettingsStoreError& error) {
    EXPECT_NE(std::string(error.what()).find("disk is full"), std::string::npos) << error.what();
  }
}

// Another program's write lock never makes a write wait (SQLite would sleep in its busy
// handler): the writes stay pending, as on a full disk, and go in with the next write.
TEST_F(SqliteSettingsStoreTest, WritesToALockedFileNeverWaitStayPendingAndGoInWithTheNextWrite) {
  testing_support::ShimVfs vfs;
  SqliteSettingsStore store(dir_.Path());
  store.SetInt("A", 1);
  int round = 0;
  // Both statements take the write lock at once, without waiting for a first write.
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    SCOPED_TRACE(lock);
    const std::string n = std::to_string(++round);
    {
      RawDb other(File());
      other.Exec(lock);
      const int sleeps = vfs.Sleeps();
      // The numbers carry the round, so old values cannot pass for new ones: in round 1 the rows
      // end as "A11 B1 C1 D1", in round 2 as "A12 B2 C2 D2".
      store.SetInt("A", 10 + round);
      store.Batch([&] {
        store.SetString("B", n);
        store.SetInt("C", round);
      });
      EXPECT_FALSE(store.Save());
      // SQLite's busy handler sleeps through the file layer that vfs counts, so an unchanged
      // number means that nothing waited.
      EXPECT_EQ(vfs.Sleeps(), sleeps) << "a write waited for the lock";
      EXPECT_EQ(store.Unsaved(), (std::vector<std::string>{"A", "B", "C"}));
      EXPECT_NE(store.SaveError().find("locked"), std::string::npos) << store.SaveError();
      other.Exec("ROLLBACK");
    }
    // This write is the first after the lock is gone, and it brings the pending A, B and C with
    // it.
    store.SetInt("D", round);
    EXPECT_TRUE(store.Unsaved().empty());
    EXPECT_EQ(RawDb(File()).Query("SELECT group_concat(key || value, ' ') FROM (SELECT * FROM "
                                  "settings ORDER BY key)"),
              "A1" + n + " B" + n + " C" + n + " D" + n);
  }
}

// Nothing else needs to write for the save to catch up once the lock is gone.
TEST_F(SqliteSettingsStoreTest, TheEngineTriesARefusedSaveAgainWithinASecond) {
  EngineServices services;
  services.settings = std::make_unique<SqliteSettingsStore>(dir_.Path());
  services.clock = std::make_unique<ManualClock>(*Clock::Parse("2026/12/23 12:00:00"));
  Engine engine(std::move(services));
  SettingsStore& store = engine.savedSettings();
  RawDb other(File());
  other.Exec("BEGIN IMMEDIATE");
  store.SetInt("TotalCoins", 150);
  other.Exec("ROLLBACK");
  // Releasing the lock does not save anything by itself; the value is still pending when the
  // frames begin.
  EXPECT_EQ(store.Unsaved(), (std::vector<std::string>{"TotalCoins"}));
  // 61 frames of 1/60 s come to about 1.02 s, just over the second within which the engine must
  // try again.
  for (int frame = 0; frame < 61; ++frame) engine.Frame(1.0 / 60.0);
  EXPECT_TRUE(store.Unsaved().empty());
  EXPECT_EQ(RawDb(File()).Query("SELECT value FROM settings"), "150");
}

// [SECTION] Data directory

class DataDirectoryTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so the values are kept and put back after each
  // test. They are copied because the pointer from getenv may not survive a later setenv, and
  // nullopt remembers that a variable was not set at all.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Put(name, value);
  }
  // No value unsets the variable, which is not the same as setting it to "". The cases below need
  // both.
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, PrefersOverrideThenXdgThenHome) {
  struct Case {
    std::string overrideDir;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    fs::path expected;
  };
  // A given directory is used as it stands, even a relative one, without "game" added.
  // XDG_DATA_HOME counts only if it is an absolute path; unset, empty or relative, it gives way to
  // .local/share under HOME.
  const std::vector<Case> cases = {
      {"/given", "/xdg", "/home/u", "/given"},
      {"relative/dir", "/xdg", "/home/u", "relative/dir"},
      {"", "/xdg", "/home/u", "/xdg/game"},
      {"", std::nullopt, "/home/u", "/home/u/.local/share/game"},
      {"", "", "/home/u", "/home/u/.local/share/game"},
      {"", "not/absolute", "/home/u", "/home/u/.local/share/game"},
  };
  for (const auto& c : cases) {
    Put("XDG_DATA_HOME", c.xdg);
    Put("HOME", c.home);
    EXPECT_EQ(DataDirectory::Resolve(c.overrideDir, "game"), c.expected) << c.expected;
  }
}

TEST_F(DataDirectoryTest, NoHomeAtAllIsAnError) {
  Put("XDG_DATA_HOME", std::nullopt);
  Put("HOME", std::nullopt);
  EXPECT_THROW(DataDirectory::Resolve("", "game"), SettingsStoreError);
}

}  // namespace
}  // namespace engine
