#pragma once
// The SQLite file behind a PreferenceStore.
//
// Schema: `pref_keys(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)` names
// each key once; `pref_values(id INTEGER PRIMARY KEY, type INTEGER NOT NULL,
// value)` holds its current value (type 1 integer, 2 float, 3 text). Keeping
// the text key out of the value rows lets a commit rewrite values by integer
// id, in multi-row statements, which is several times cheaper than updating
// rows addressed by text. The caller hands out the ids of new keys (above
// every id it read), so that adding a key needs no round trip.
//
// Journal: WAL with synchronous=NORMAL. A transaction is complete in the WAL
// (in the operating system's cache) once COMMIT returns, so a crash or kill of
// the process never loses or tears a committed transaction; only a power loss
// or kernel crash can drop the last few transactions, and even then the file
// stays consistent. Commits do not wait for fsync; checkpoints (which do) run
// on a background connection once the WAL has grown past about 4 MB.
//
// A file that is not a SQLite database, fails the integrity check or has
// tables that do not fit the schema is moved aside (with its -wal and -shm
// files) as "<path>.corrupt-<UTC time>" and a fresh file is started, so the
// damaged data is kept for inspection and never overwritten.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

class PreferenceDatabase {
 public:
  struct Row {
    std::int64_t id = 0;
    std::string key;
    // Empty when the stored row has an unknown type, a value that does not
    // match its type, or no value at all.
    std::optional<PreferenceValue> value;
  };

  // Opens or creates the file (and its folder) and reads every row into
  // `rows`; unreadable rows are logged. Returns nullptr (after logging an
  // error) when no usable file can be opened; `rows` is then empty.
  //
  // A file that is there but cannot be opened for writing (a folder that
  // cannot be written) is read without writing: `rows` then holds its
  // values, one error line says that nothing will be saved this run, the
  // result is nullptr and readOnly, when given, is set. Anything other than
  // a regular file at path (a folder, a named pipe) is refused with an error
  // line before it is opened.
  static std::unique_ptr<PreferenceDatabase> Open(const std::string& path, std::vector<Row>& rows,
                                                  bool* readOnly = nullptr);

  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // Each returns false on failure; LastError() then describes it and the
  // caller must Rollback(). Values are written in batches: the texts given
  // to PutString must stay unchanged until Commit() returns.
  bool Begin();
  bool AddKey(std::int64_t id, std::string_view key);
  bool PutInt(std::int64_t id, std::int32_t value);
  bool PutFloat(std::int64_t id, float value);
  bool PutString(std::int64_t id, std::string_view value);
  bool Remove(std::int64_t id);
  bool RemoveAll();
  bool Commit();
  // Drops the unwritten batch and ends the transaction, if SQLite has not
  // already ended it.
  void Rollback();

  const std::string& LastError() const { return lastError_; }

 private:
  enum class OpenResult { Ok, Corrupt, Failed };
  struct PendingValue {
    std::int64_t id;
    int type;
    std::int32_t intValue;
    float floatValue;
    std::string_view text;
  };

  PreferenceDatabase(std::string path, bool readOnly);
  OpenResult OpenFile(std::vector<Row>& rows);
  OpenResult Configure();
  OpenResult Prepare();
  OpenResult Load(std::vector<Row>& rows);
  OpenResult Classify(int code, std::string_view what);
  void Close();
  bool Step(sqlite3_stmt* statement, std::string_view what);
  bool Queue(const PendingValue& value);
  bool FlushValues();
  void CheckCheckpointer();
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);

  std::string path_;
  bool readOnly_ = false;  // opened only to read its rows
  std::string lastError_;
  sqlite3* db_ = nullptr;
  std::vector<PendingValue> pending_;
  std::unique_ptr<WalCheckpointer> checkpointer_;

  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* addKey_ = nullptr;
  sqlite3_stmt* putValue_ = nullptr;
  sqlite3_stmt* putValues_ = nullptr;  // kBatchRows rows at once
  sqlite3_stmt* removeKey_ = nullptr;
  sqlite3_stmt* removeValue_ = nullptr;
  sqlite3_stmt* removeAllKeys_ = nullptr;
  sqlite3_stmt* removeAllValues_ = nullptr;
};

}  // namespace engine
