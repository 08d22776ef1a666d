/*
 * Exercises the preference store, mostly against a real SQLite file in a temporary folder. Sets
 * and deletes act in memory and are visible at once; Commit writes them to the file and a new
 * store reads them back, so many tests set, commit, reopen and compare. RawDb opens a second
 * connection to the same file, to take the write lock, to damage rows or tables, and to count what
 * is really stored. LogCapture shows that a failure is reported the expected number of times.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace engine {
namespace {

using engine::testing::LogCapture;
using engine::testing::OpenToEveryone;
using engine::testing::RunUnprivileged;
using engine::testing::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second connection to the store's file, for inspecting and tampering.
class RawDb {
 public:
  // sqlite3_open creates the file if there is none; the corrupt-file cases build their odd schemas
  // that way in an emptied folder.
  explicit RawDb(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    // The message is allocated by SQLite and belongs to the caller. It stays null on success,
    // which sqlite3_free accepts.
    sqlite3_free(error);
  }
  // The argument is pasted after FROM, so it may carry a WHERE clause as well as a table name. If
  // the query cannot be prepared, statement stays null, stepping it does not give a row and the
  // result is -1.
  std::int64_t Count(const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, ("SELECT count(*) FROM " + table).c_str(), -1, &statement, nullptr);
    std::int64_t count =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // In "store = Open()" the new store is built before the assignment destroys the old one, so for
  // a moment both exist on the same path. Tests that need a full close call reset() first.
  std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(path_); }

  // Declared before path_, whose initializer calls it; members are initialized in order of
  // declaration.
  TempDir folder_;
  std::string path_ = folder_.File("prefs.sqlite");
  LogCapture log_;
};

using Value = std::variant<std::int32_t, float, std::string>;

void SetValue(PreferenceStore& store, const std::string& key, const Value& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
  if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

void ExpectValue(const PreferenceStore& store, const std::string& key, const Value& value) {
  SCOPED_TRACE(key);
  // A fatal failure leaves this helper only; the calling test goes on with its next key.
  ASSERT_TRUE(store.HasKey(key));
  // The defaults -7, -7.0f and "?" are not among the values tested, so a getter that falls back to
  // its default cannot pass.
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    EXPECT_EQ(store.GetInt(key, -7), *i);
  }
  if (auto* f = std::get_if<float>(&value)) {
    float got = store.GetFloat(key, -7.0f);
    // NaN compares unequal to itself and -0.0 equal to 0.0, so the first needs isnan and the
    // second a look at the sign bit.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, *f);
      EXPECT_EQ(std::signbit(got), std::signbit(*f));
    }
  }
  if (auto* s = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.GetString(key, "?"), *s);
  }
}

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsAcrossReopen) {
  std::vector<std::pair<std::string, Value>> cases = {
      {"int zero", 0},
      {"int negative", -1},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"float", 0.025f},
      {"float negative zero", -0.0f},
      {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"text empty", std::string()},
      {"text record", std::string("12_3_1_0")},
      {"text unicode", std::string("H\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x8E\xAE")},
      {"text with nul", std::string("a\0b", 3)},
      {"text long", std::string(1 << 20, 'x')},
      {std::string(1000, 'k'), std::string("long key")},
      {"\xE9\x8D\xB5 unicode key", 42},
      {"", std::string("empty key")},
  };
  // Enough keys of each type to fill several write batches and leave a
  // remainder.
  for (int i = 0; i < 70; ++i) {
    // For i = 27 the three values are 81, 13.5 and 27 letters 'b'; the text for i = 0 is empty.
    cases.emplace_back("bulk int " + std::to_string(i), i * 3);
    cases.emplace_back("bulk float " + std::to_string(i), i * 0.5f);
    cases.emplace_back("bulk text " + std::to_string(i), std::string(i, 'a' + i % 26));
  }

  auto store = Open();
  ASSERT_TRUE(store->IsPersistent());
  for (const auto& [key, value] : cases) SetValue(*store, key, value);
  for (const auto& [key, value] : cases) ExpectValue(*store, key, value);  // visible at once
  ASSERT_TRUE(store->Commit());
  EXPECT_FALSE(store->IsDirty());
  // Closes the store before reopening, so what is read next can come only from disk.
  store.reset();

  store = Open();
  for (const auto& [key, value] : cases) ExpectValue(*store, key, value);

  // Changing every value commits as well, also to another type.
  for (auto& [key, value] : cases) value = std::string("now text");
  // Ints and floats become text here, so a row's type has to be rewritten with its value; the text
  // keys change value only.
  for (const auto& [key, value] : cases) SetValue(*store, key, value);
  ASSERT_TRUE(store->Commit());
  store = Open();
  for (const auto& [key, value] : cases) ExpectValue(*store, key, value);
  EXPECT_EQ(log_.Count(LogLevel::Error) + log_.Count(LogLevel::Warning), 0);
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeReturnsTheDefault) {
  auto store = Open();
  store->SetInt("int", 5);
  store->SetFloat("float", 2.5f);
  store->SetString("text", "5");
  // The first pass reads values just set, then commits and reopens at the end; the second reads
  // what the file says about their types. The second commit has nothing to write and still returns
  // true.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
    EXPECT_EQ(store->GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", 9), 9);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("text", 9), 9);
    EXPECT_EQ(store->GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_TRUE(store->HasKey("int"));
    ASSERT_TRUE(store->Commit());
    store = Open();
  }
  store->SetFloat("int", 0.5f);  // a set with another type replaces the value
  EXPECT_EQ(store->GetInt("int", 9), 9);
  EXPECT_EQ(store->GetFloat("int"), 0.5f);
}

TEST_F(PreferenceStoreTest, DeletesAreVisibleAtOnceAndDurableAfterCommit) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetString("c", "three");
  ASSERT_TRUE(store->Commit());

  store->DeleteKey("b");
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("b", -1), -1);
  store->SetInt("new", 4);
  store->DeleteKey("new");  // added and deleted before any commit
  // In the file "c" is still the text "three"; of set, delete and set only the last counts, so it
  // must end as the int 6.
  store->SetInt("c", 5);
  store->DeleteKey("c");
  store->SetInt("c", 6);  // deleted and set again in the same frame
  ASSERT_TRUE(store->Commit());
  store = Open();
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("new"));
  EXPECT_EQ(store->GetInt("c"), 6);

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->IsDirty());
  store = Open();  // not committed: everything is still there
  EXPECT_EQ(store->GetInt("a"), 1);

  store->DeleteAll();
  // Set after DeleteAll, so it must survive: the order of the two calls decides.
  store->SetInt("after", 7);
  ASSERT_TRUE(store->Commit());
  store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 7);
  // Getters could hide rows left behind; counting both tables shows that DeleteAll removed the key
  // rows as well as the values, leaving one of each for "after".
  RawDb raw(path_);
  EXPECT_EQ(raw.Count("pref_keys"), 1);
  EXPECT_EQ(raw.Count("pref_values"), 1);
}

TEST_F(PreferenceStoreTest, OnlyCommittedValuesSurviveAReopen) {
  auto store = Open();
  store->SetInt("score", 1);
  store->SetString("name", "first");
  ASSERT_TRUE(store->Commit());
  store->SetInt("score", 2);
  store->SetInt("uncommitted", 3);
  store->DeleteKey("name");
  EXPECT_TRUE(store->IsDirty());
  store.reset();  // destroying does not commit

  store = Open();
  EXPECT_EQ(store->GetInt("score"), 1);
  EXPECT_FALSE(store->HasKey("uncommitted"));
  EXPECT_EQ(store->GetString("name"), "first");
  EXPECT_FALSE(store->IsDirty());
}

TEST_F(PreferenceStoreTest, CommitWithNothingChangedDoesNotTouchTheFile) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetFloat("b", 0.5f);
  store->SetString("c", "x");
  ASSERT_TRUE(store->Commit());

  // Setting the values they already have leaves nothing to write.
  store->SetInt("a", 1);
  store->SetFloat("b", 0.5f);
  store->SetString("c", "x");
  EXPECT_FALSE(store->IsDirty());

  // With another connection holding the write lock, any write would fail.
  RawDb raw(path_);
  raw.Exec("BEGIN IMMEDIATE");
  // True although the file is locked: with nothing dirty, the commit does not try to write.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
  raw.Exec("ROLLBACK");
}

TEST_F(PreferenceStoreTest, FailedCommitKeepsChangesAndTheNextCommitRetries) {
  auto store = Open();
  store->SetInt("kept", 1);
  store->SetInt("deleted", 2);
  ASSERT_TRUE(store->Commit());

  RawDb raw(path_);
  raw.Exec("BEGIN IMMEDIATE");  // the file cannot be written while this lasts
  store->SetInt("kept", 10);
  store->SetString("added", "new key");
  store->DeleteKey("deleted");
  EXPECT_FALSE(store->Commit());
  // The second failure keeps the changes too, logs no second error, and makes the count 2 that the
  // recovery message reports below.
  EXPECT_FALSE(store->Commit());
  EXPECT_TRUE(store->IsDirty());
  EXPECT_EQ(store->GetInt("kept"), 10);
  EXPECT_EQ(log_.Count(LogLevel::Error, "cannot save preferences"), 1);  // once per streak

  // Added while the earlier changes still wait; the retry has to save them together.
  store->SetInt("added later", 5);
  raw.Exec("ROLLBACK");
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->IsDirty());
  EXPECT_EQ(log_.Count(LogLevel::Info, "again after 2 failed commits"), 1);

  store = Open();
  EXPECT_EQ(store->GetInt("kept"), 10);
  EXPECT_EQ(store->GetString("added"), "new key");
  EXPECT_EQ(store->GetInt("added later"), 5);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(raw.Count("pref_keys"), 3);
  EXPECT_EQ(raw.Count("pref_values"), 3);
}

TEST_F(PreferenceStoreTest, ValuesSurviveBackgroundCheckpoints) {
  // About 2000 WAL pages: enough for the background checkpoint to run.
  auto store = Open();
  const std::string big(3000, 'v');
  for (int frame = 0; frame < 40; ++frame) {
    // The frame number at the end makes every value differ from the last commit; unchanged values
    // would not be written. 40 frames of 50 rows are 2000 writes, each a little over 3000 bytes,
    // which is most of a usual 4096-byte page.
    for (int i = 0; i < 50; ++i) {
      store->SetString("big " + std::to_string(i), big + std::to_string(frame));
    }
    ASSERT_TRUE(store->Commit());
  }
  store.reset();
  store = Open();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(store->GetString("big " + std::to_string(i)), big + "39");
  EXPECT_EQ(log_.Count(LogLevel::Error) + log_.Count(LogLevel::Warning), 0);
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
  auto validFile = [this]() {
    auto store = Open();
    store->SetInt("old", 1);
    EXPECT_TRUE(store->Commit());
    // Must close before the read: the last connection to close folds the WAL back into the main
    // file, and only then is the copy sure to hold the committed row.
    store.reset();
    return ReadFile(path_);
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"not a database", [&] { WriteFile(path_, "this is not a database, just some text\n"); }},
      {"truncated header", [&] { WriteFile(path_, validFile().substr(0, 40)); }},
      {"garbled pages",
       [&] {
         // The header of a SQLite file is 100 bytes long and stays intact, so the file still looks
         // like a database until its pages are read.
         std::string bytes = validFile();
         for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
         WriteFile(path_, bytes);
       }},
      {"a table missing",
       [&] {
         RawDb raw(path_);
         raw.Exec("CREATE TABLE pref_keys(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)");
       }},
      {"a table of another shape",
       [&] {
         RawDb raw(path_);
         raw.Exec("CREATE TABLE pref_keys(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)");
         raw.Exec("CREATE TABLE pref_values(id INTEGER PRIMARY KEY, something_else)");
       }},
      {"keys not unique",
       [&] {
         RawDb raw(path_);
         raw.Exec("CREATE TABLE pref_keys(id INTEGER PRIMARY KEY, key TEXT)");
         raw.Exec("CREATE TABLE pref_values(id INTEGER PRIMARY KEY, type INTEGER, value)");
       }},
      {"a key's row out of step with the key index",
       [&] {
         // The index still finds the key under its old text, so writing
         // the key would update this row and the value would be lost.
         std::string bytes = validFile();
         // Changes the last "old" in the file to "olf", since at + 2 is its third letter; the
         // length, and so the page layout, stays the same.
         const std::size_t at = bytes.rfind("old");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 2] = 'f';
         WriteFile(path_, bytes);
       }},
      {"a view in place of a table",
       [&] {
         RawDb raw(path_);
         // A view can be read like a table and has the right column names, so reading by name
         // alone would not notice.
         raw.Exec("CREATE VIEW pref_keys AS SELECT 1 AS id, 'k' AS key");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, as a file moved aside by the one before would upset
    // the count of moved files.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    c.damage();
    const std::string damaged = ReadFile(path_);
    // Preparing the damage may open a store of its own; only what the next Open logs is to be
    // counted.
    log_.Clear();

    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error, "moved it to " + path_ + ".corrupt-"), 1);

    // The damaged bytes are kept under the new name.
    std::vector<std::string> moved;
    for (const auto& name : folder_.List()) {
      if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        moved.push_back(name);
      }
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadFile(folder_.File(moved[0])) == damaged) << "moved file differs";

    store->SetString("fresh", "works");
    ASSERT_TRUE(store->Commit());
    store = Open();
    EXPECT_EQ(store->GetString("fresh"), "works");
  }
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedWithItsWal) {
  WriteFile(path_, "garbage");
  WriteFile(path_ + "-wal", "old wal");
  auto store = Open();
  EXPECT_TRUE(store->IsPersistent());
  std::vector<std::string> moved;
  for (const auto& name : folder_.List()) {
    if (name.starts_with("prefs.sqlite.corrupt-")) moved.push_back(name);
  }
  // The checks below rely on List giving the main file before its -wal companion.
  ASSERT_EQ(moved.size(), 2u) << ::testing::PrintToString(folder_.List());
  EXPECT_EQ(ReadFile(folder_.File(moved[0])), "garbage");
  // SQLite finds a WAL by adding -wal to the database's name, so both must get the same new name
  // for the pair to stay together.
  EXPECT_EQ(moved[1], moved[0] + "-wal");
  EXPECT_EQ(ReadFile(folder_.File(moved[1])), "old wal");
}

TEST_F(PreferenceStoreTest, RowsWithAnInvalidStoredTypeAreSkipped) {
  {
    auto store = Open();
    store->SetInt("good", 1);
    store->SetInt("unknown type", 2);
    store->SetInt("text in an int", 3);
    store->SetString("int out of range", "x");
    store->SetInt("no value", 4);
    ASSERT_TRUE(store->Commit());
  }
  {
    RawDb raw(path_);
    // Builds a subquery for the row id, so the statements below can address a value by its key.
    auto idOf = [](const char* key) {
      return std::string("(SELECT id FROM pref_keys WHERE key = '") + key + "')";
    };
    raw.Exec("UPDATE pref_values SET type = 9 WHERE id = " + idOf("unknown type"));
    raw.Exec("UPDATE pref_values SET value = 'abc' WHERE id = " + idOf("text in an int"));
    // 5000000000 is above the int32 limit of 2147483647, so the row must be skipped, not cut down
    // to fit.
    raw.Exec("UPDATE pref_values SET type = 1, value = 5000000000 WHERE id = " +
             idOf("int out of range"));
    // Leaves a row in pref_keys without its partner in pref_values.
    raw.Exec("DELETE FROM pref_values WHERE id = " + idOf("no value"));
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("good"), 1);
  for (const char* key : {"unknown type", "text in an int", "int out of range", "no value"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key, -1), -1);
    EXPECT_EQ(store->GetString(key, "d"), "d");
    // One warning for each bad row and no error: the file as a whole is still used, not moved
    // aside.
    EXPECT_EQ(log_.Count(LogLevel::Warning, std::string("skipping preference '") + key + "'"), 1);
  }
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);

  // A set overwrites an unreadable row and a delete removes it.
  store->SetInt("unknown type", 20);
  // The key's row is still in pref_keys, so the write has to work with it rather than collide with
  // the unique key.
  store->SetInt("no value", 40);
  // HasKey is false for it, yet the delete has to reach the row in the file.
  store->DeleteKey("text in an int");
  ASSERT_TRUE(store->Commit());
  store = Open();
  EXPECT_EQ(store->GetInt("unknown type"), 20);
  EXPECT_EQ(store->GetInt("no value"), 40);
  EXPECT_FALSE(store->HasKey("text in an int"));
  RawDb raw(path_);
  // A reopened store would hide an unreadable row anyway, so the table itself is asked.
  EXPECT_EQ(raw.Count("pref_keys WHERE key = 'text in an int'"), 0);
}

TEST_F(PreferenceStoreTest, UnusableFileLeavesAWorkingInMemoryStore) {
  // The folder of the file is a regular file: nothing can be created there.
  WriteFile(folder_.File("blocker"), "a file, not a folder");
  PreferenceStore store(folder_.File("blocker") + "/prefs.sqlite");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(log_.Count(LogLevel::Error, "cannot open preference file"), 1);
  EXPECT_TRUE(store.Commit());  // nothing to write yet

  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  // Unlike a store built without a path, this one was given a file, so a commit with changes fails
  // and they stay dirty.
  EXPECT_FALSE(store.Commit());  // never reported as saved
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(ReadFile(folder_.File("blocker")), "a file, not a folder");
}

TEST_F(PreferenceStoreTest, FolderThatCannotBeWrittenStillLoadsTheSavedValues) {
  {
    auto store = Open();
    store->SetInt("music", 0);
    store->SetString("name", "Kai");
    ASSERT_TRUE(store->Commit());
  }
  OpenToEveryone(path_);
  // Without write permission on the folder, SQLite cannot create the -wal and -shm files it needs
  // beside the database, even though the file itself can be read.
  std::filesystem::permissions(folder_.path(),
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  // Root ignores permission bits, so the check runs without privileges. Mistakes are counted and
  // returned rather than asserted; a status of 0 means there were none.
  const int status = RunUnprivileged([this] {
    LogCapture log;
    PreferenceStore store(path_);
    int faults = 0;
    faults += store.GetInt("music", 1) != 0;
    faults += store.GetString("name") != "Kai";
    faults += log.Count(LogLevel::Error, "nothing will be saved this run") != 1;
    store.SetInt("music", 1);
    // A true result adds 1, so a commit that claims success counts as a fault.
    faults += store.Commit();  // never reported as saved
    faults += store.Commit();
    faults += log.Count(LogLevel::Error, "") != 1;  // and said once only
    faults += store.GetInt("music") != 1;           // the run goes on with the new value
    return faults;
  });
  // Given back so that the store below can open the file normally and the temporary folder can be
  // removed.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Open()->GetInt("music", 1), 0) << "the file is unchanged";
}

TEST_F(PreferenceStoreTest, EntryThatIsNotAFileIsRefusedWithoutBlocking) {
  // SQLite opens the two side files by itself, so an odd entry there matters as much as one in
  // place of the database.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    for (bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(suffix) + (pipe ? " named pipe" : " folder"));
      const std::string entry = path_ + suffix;
      if (pipe) {
        // Opening a named pipe for reading normally waits until a writer appears, so a store that
        // just opened it would hang the test here.
        ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
      } else {
        std::filesystem::create_directory(entry);
      }
      log_.Clear();
      PreferenceStore store(path_);
      EXPECT_FALSE(store.IsPersistent());
      EXPECT_EQ(log_.Count(LogLevel::Error, entry), 1);
      store.SetInt("a", 1);
      EXPECT_FALSE(store.Commit());
      EXPECT_EQ(store.GetInt("a"), 1);
      std::filesystem::remove(entry);
    }
  }
}

TEST(PreferenceStoreInMemoryTest, WorksWithoutAFile) {
  PreferenceStore store;
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("a", 1);
  store.SetString("b", "two");
  EXPECT_TRUE(store.IsDirty());
  // No file was asked for, so a commit succeeds and clears the dirty mark.
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.IsDirty());
  store.DeleteKey("a");
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetString("b"), "two");
}

TEST(PreferenceStorePathTest, DefaultFileIsInTheDataFolder) {
  TempDir folder;
  Application::SetPersistentDataPath(folder.path());
  EXPECT_EQ(PreferenceStore::DefaultPath(), folder.File("prefs.sqlite"));
  // The path is held for the whole process; left set, it would point later tests at a folder that
  // is gone.
  Application::SetPersistentDataPath("");
}

}  // namespace
}  // namespace engine
