#include "engine/prefs/preference_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/prefs/wal_checkpointer.h"

namespace engine {
namespace {

constexpr std::string_view kLogContext = "Prefs";

// Type codes of the `type` column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Values written per multi-row statement.
constexpr int kBatchRows = 32;
// WAL size (in pages) from which a background checkpoint is asked for;
// SQLite's own default threshold.
constexpr int kCheckpointFrames = 1000;
// The WAL starts over only when a checkpoint has caught up before the next
// write begins. A writer that never pauses for the length of a background
// checkpoint keeps it from catching up; from this size on the writer
// checkpoints in place (one slow commit) so the file cannot grow without end.
constexpr int kInlineCheckpointFrames = 4 * kCheckpointFrames;

// The value column has no declared type, so SQLite keeps each value in the
// storage class it was written with (INTEGER, REAL or TEXT).
constexpr const char* kCreateTables =
    "BEGIN;"
    "CREATE TABLE pref_keys(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE);"
    "CREATE TABLE pref_values(id INTEGER PRIMARY KEY, type INTEGER NOT NULL, value);"
    "COMMIT;";

constexpr const char* kUpsertValue =
    " ON CONFLICT(id) DO UPDATE SET type = excluded.type, value = excluded.value";

std::string PutValuesSql(int rows) {
  std::string sql = "INSERT INTO pref_values(id, type, value) VALUES ";
  for (int i = 0; i < rows; ++i) sql += i ? ",(?,?,?)" : "(?,?,?)";
  return sql + kUpsertValue;
}

const char* StorageClassName(int storageClass) {
  switch (storageClass) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "no";
  }
}

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// True for a missing or empty file (SQLite starts a new database there) and
// for a file that begins with the SQLite header.
bool HasSqliteHeader(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return true;  // missing, or unreadable: opening reports why
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  char header[sizeof kMagic] = {};
  std::size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  return got == 0 || (got == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0);
}

// path with the characters that end or escape the path of a URI encoded.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Renames the database and its -wal and -shm files to one new name, keeping
// the three together so the moved copy still opens. Returns the new path of
// the database, or an empty string (with `error` set) on failure.
std::string MoveAside(const std::string& path, std::string& error) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  std::string dest = base;
  for (int i = 2; Exists(dest) || Exists(dest + "-wal"); ++i) dest = base + "-" + std::to_string(i);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = path + suffix;
    if (!Exists(from)) continue;
    std::error_code ec;
    std::filesystem::rename(from, dest + suffix, ec);
    if (ec) {
      error = "cannot rename " + from + ": " + ec.message();
      return {};
    }
  }
  return dest;
}

void BindValue(sqlite3_stmt* statement, int first, std::int64_t id, int type, std::int32_t intValue,
               float floatValue, std::string_view text) {
  sqlite3_bind_int64(statement, first, id);
  sqlite3_bind_int(statement, first + 1, type);
  switch (type) {
    case kTypeInt:
      sqlite3_bind_int(statement, first + 2, intValue);
      break;
    case kTypeFloat:
      sqlite3_bind_double(statement, first + 2, floatValue);
      break;
    default:
      // A null pointer would bind NULL; an empty text must stay an empty text.
      sqlite3_bind_text(statement, first + 2, text.data() ? text.data() : "",
                        static_cast<int>(text.size()), SQLITE_STATIC);
      break;
  }
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(std::string path, bool readOnly)
    : path_(std::move(path)), readOnly_(readOnly) {
  pending_.reserve(kBatchRows);
}

PreferenceDatabase::~PreferenceDatabase() {
  Close();
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::string& path,
                                                             std::vector<Row>& rows,
                                                             bool* readOnly) {
  rows.clear();
  if (readOnly) *readOnly = false;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // SQLite would block on a named pipe, or fail in odd ways on a folder.
    if (std::string why = NotARegularFile(path + suffix); !why.empty()) {
      Log::Error(kLogContext, "preference file {} {}; preferences will not be saved this run",
                 path + suffix, why);
      return nullptr;
    }
  }
  if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);  // a failure shows up when opening
  }

  std::unique_ptr<PreferenceDatabase> db(new PreferenceDatabase(path, false));
  OpenResult result = db->OpenFile(rows);
  if (result == OpenResult::Corrupt) {
    db->Close();
    rows.clear();
    std::string moveError;
    std::string movedTo = MoveAside(path, moveError);
    if (movedTo.empty()) {
      Log::Error(kLogContext,
                 "preference file {} is unreadable ({}) and could not be moved aside ({}); "
                 "preferences will not be saved this run",
                 path, db->lastError_, moveError);
      return nullptr;
    }
    Log::Error(kLogContext,
               "preference file {} is unreadable ({}); moved it to {} and started with empty "
               "preferences",
               path, db->lastError_, movedTo);
    result = db->OpenFile(rows);
  }
  if (result == OpenResult::Failed && Exists(path)) {
    // A file that cannot be written may still be read: its saved values
    // are kept for this run.
    db->Close();
    rows.clear();
    PreferenceDatabase reader(path, true);
    if (reader.OpenFile(rows) == OpenResult::Ok) {
      Log::Error(kLogContext,
                 "preference file {} cannot be written ({}); its saved values are loaded but "
                 "nothing will be saved this run",
                 path, db->lastError_);
      if (readOnly) *readOnly = true;
      return nullptr;
    }
    rows.clear();
  }
  if (result != OpenResult::Ok) {
    Log::Error(kLogContext, "cannot open preference file {}: {}; preferences will not be saved",
               path, db->lastError_);
    rows.clear();
    return nullptr;
  }
  db->checkpointer_ = std::make_unique<WalCheckpointer>(path);
  return db;
}

PreferenceDatabase::OpenResult PreferenceDatabase::OpenFile(std::vector<Row>& rows) {
  // A non-empty file without the SQLite header is refused before SQLite
  // opens it: SQLite would delete the -wal file beside a file shorter than a
  // page, and that file belongs to the damaged data.
  if (!HasSqliteHeader(path_)) {
    lastError_ = "not a SQLite database";
    return OpenResult::Corrupt;
  }
  if (readOnly_) {
    // Without write access to the folder SQLite cannot make the shared
    // memory file of WAL mode; an immutable open reads the database file
    // alone (the last commits of a run that crashed may sit in the WAL and
    // are then not seen).
    for (const char* mode : {"mode=ro", "immutable=1"}) {
      Close();
      const std::string uri = "file:" + UriPath(path_) + "?" + mode;
      int rc = sqlite3_open_v2(
          uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
      if (rc != SQLITE_OK) {
        Classify(rc, "open");
        continue;
      }
      sqlite3_extended_result_codes(db_, 1);
      if (Configure() == OpenResult::Ok && Load(rows) == OpenResult::Ok) return OpenResult::Ok;
      rows.clear();
    }
    return OpenResult::Failed;
  }
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return Classify(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  if (OpenResult r = Configure(); r != OpenResult::Ok) return r;
  return Load(rows);
}

PreferenceDatabase::OpenResult PreferenceDatabase::Classify(int code, std::string_view what) {
  lastError_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Configure() {
  // Reads the one-row answer of a statement; an empty string when it has none.
  auto query = [this](const char* sql, std::string& answer) -> int {
    answer.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(statement);
      if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(statement);
    return rc;
  };

  // The read-only checks come first, so that a damaged file is moved aside
  // exactly as it was found. The full check also compares the key index
  // with its table (the quick one does not): a key row out of step with the
  // index would make a write of that key overwrite another key's row.
  std::string answer;
  if (int rc = query("PRAGMA integrity_check(1)", answer); rc != SQLITE_OK) {
    return Classify(rc, "integrity check");
  }
  if (answer != "ok") {
    lastError_ = "integrity check: " + answer;
    return OpenResult::Corrupt;
  }
  // "<objects>:<tables>" of those named like the two tables.
  if (int rc = query("SELECT count(*) || ':' || total(type = 'table') FROM sqlite_schema "
                     "WHERE name IN ('pref_keys', 'pref_values')",
                     answer);
      rc != SQLITE_OK) {
    return Classify(rc, "read schema");
  }
  const bool hasTables = answer == "2:2.0";
  if (readOnly_ && !hasTables) {
    lastError_ = "no preference tables";
    return OpenResult::Failed;
  }
  if (!hasTables && answer != "0:0.0") {
    lastError_ = "the tables pref_keys and pref_values are incomplete or of another kind";
    return OpenResult::Corrupt;
  }
  if (readOnly_) return OpenResult::Ok;  // only read: no statements, no journal set-up
  if (hasTables) {
    if (OpenResult r = Prepare(); r != OpenResult::Ok) return r;
  }

  if (int rc = query("PRAGMA journal_mode=WAL", answer); rc != SQLITE_OK) {
    return Classify(rc, "journal mode");
  }
  if (answer != "wal") {
    Log::Warning(kLogContext, "preference file {} runs in journal mode '{}' instead of WAL", path_,
                 answer);
  }
  if (int rc = query("PRAGMA synchronous=NORMAL", answer); rc != SQLITE_OK) {
    return Classify(rc, "synchronous mode");
  }
  // Replaces SQLite's automatic checkpoint inside COMMIT.
  sqlite3_wal_hook(db_, &PreferenceDatabase::OnWalCommit, this);
  if (hasTables) return OpenResult::Ok;

  if (int rc = sqlite3_exec(db_, kCreateTables, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    OpenResult result = Classify(rc, "create tables");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return Prepare();
}

PreferenceDatabase::OpenResult PreferenceDatabase::Prepare() {
  // The upserts name the key and the ids, so preparing them also checks that
  // existing tables have the expected columns and unique keys.
  const std::string putValues = PutValuesSql(kBatchRows);
  const std::string putValue = PutValuesSql(1);
  struct {
    sqlite3_stmt** statement;
    const char* sql;
  } const statements[] = {
      {&begin_, "BEGIN"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      // A key row the memory did not know gets the new id; its old value
      // row, if any, is left unreferenced.
      {&addKey_,
       "INSERT INTO pref_keys(id, key) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET id = "
       "excluded.id"},
      {&putValue_, putValue.c_str()},
      {&putValues_, putValues.c_str()},
      {&removeKey_, "DELETE FROM pref_keys WHERE id = ?1"},
      {&removeValue_, "DELETE FROM pref_values WHERE id = ?1"},
      {&removeAllKeys_, "DELETE FROM pref_keys"},
      {&removeAllValues_, "DELETE FROM pref_values"},
  };
  for (const auto& s : statements) {
    int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
    if (rc == SQLITE_OK) continue;
    OpenResult result = Classify(rc, "prepare");
    // A plain SQL error here means the tables exist with another shape.
    if ((rc & 0xff) == SQLITE_ERROR) {
      lastError_ = "tables do not have the expected schema (" + lastError_ + ")";
      return OpenResult::Corrupt;
    }
    return result;
  }
  return OpenResult::Ok;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Load(std::vector<Row>& rows) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_,
                              "SELECT k.id, k.key, v.type, v.value FROM pref_keys AS k "
                              "LEFT JOIN pref_values AS v ON v.id = k.id",
                              -1, &select, nullptr);
  if (rc != SQLITE_OK) return Classify(rc, "read");
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    Row row;
    row.id = sqlite3_column_int64(select, 0);
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    if (!keyText) continue;  // the schema forbids it; nothing to address it by
    row.key.assign(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));

    const int typeClass = sqlite3_column_type(select, 2);
    const sqlite3_int64 type = sqlite3_column_int64(select, 2);
    const int valueClass = sqlite3_column_type(select, 3);
    if (typeClass == SQLITE_INTEGER && type == kTypeInt && valueClass == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(select, 3);
      if (v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max()) {
        row.value = static_cast<std::int32_t>(v);
      }
    } else if (typeClass == SQLITE_INTEGER && type == kTypeFloat &&
               (valueClass == SQLITE_FLOAT || valueClass == SQLITE_INTEGER)) {
      row.value = static_cast<float>(sqlite3_column_double(select, 3));
    } else if (typeClass == SQLITE_INTEGER && type == kTypeFloat && valueClass == SQLITE_NULL) {
      row.value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
    } else if (typeClass == SQLITE_INTEGER && type == kTypeString &&
               (valueClass == SQLITE_TEXT || valueClass == SQLITE_BLOB)) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
      std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(select, 3));
      row.value = std::string(text ? text : "", text ? size : 0);
    }
    if (!row.value) {
      if (typeClass == SQLITE_NULL) {
        Log::Warning(kLogContext, "skipping preference '{}' in {}: it has no value", row.key,
                     path_);
      } else {
        const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        Log::Warning(kLogContext, "skipping preference '{}' in {}: stored type '{}' with {} value",
                     row.key, path_, typeText ? typeText : "", StorageClassName(valueClass));
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return Classify(rc, "read");
  return OpenResult::Ok;
}

void PreferenceDatabase::Close() {
  checkpointer_.reset();
  for (sqlite3_stmt** statement :
       {&begin_, &commit_, &rollback_, &addKey_, &putValue_, &putValues_, &removeKey_,
        &removeValue_, &removeAllKeys_, &removeAllValues_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

int PreferenceDatabase::OnWalCommit(void* self, sqlite3* db, const char* name, int frames) {
  auto* database = static_cast<PreferenceDatabase*>(self);
  if (frames >= kInlineCheckpointFrames) {
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (frames >= kCheckpointFrames && database->checkpointer_) {
    database->checkpointer_->Request();
  }
  return SQLITE_OK;
}

void PreferenceDatabase::CheckCheckpointer() {
  if (!checkpointer_) return;
  std::string error = checkpointer_->TakeError();
  if (error.empty()) return;
  // Keeps the WAL from growing without bound; blocks this commit once.
  Log::Warning(kLogContext, "background checkpoint of {}: {}; checkpointing in place", path_,
               error);
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool PreferenceDatabase::Step(sqlite3_stmt* statement, std::string_view what) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  lastError_ = std::string(what) + ": " + sqlite3_errmsg(db_);
  return false;
}

bool PreferenceDatabase::Queue(const PendingValue& value) {
  pending_.push_back(value);
  if (pending_.size() < static_cast<std::size_t>(kBatchRows)) return true;
  int first = 1;
  for (const PendingValue& v : pending_) {
    BindValue(putValues_, first, v.id, v.type, v.intValue, v.floatValue, v.text);
    first += 3;
  }
  pending_.clear();
  return Step(putValues_, "write");
}

bool PreferenceDatabase::FlushValues() {
  bool ok = true;
  for (const PendingValue& v : pending_) {
    BindValue(putValue_, 1, v.id, v.type, v.intValue, v.floatValue, v.text);
    if (!(ok = Step(putValue_, "write"))) break;
  }
  pending_.clear();
  return ok;
}

bool PreferenceDatabase::Begin() {
  pending_.clear();
  return Step(begin_, "begin");
}

bool PreferenceDatabase::AddKey(std::int64_t id, std::string_view key) {
  sqlite3_bind_int64(addKey_, 1, id);
  sqlite3_bind_text(addKey_, 2, key.data() ? key.data() : "", static_cast<int>(key.size()),
                    SQLITE_STATIC);
  return Step(addKey_, "add key");
}

bool PreferenceDatabase::PutInt(std::int64_t id, std::int32_t value) {
  return Queue({id, kTypeInt, value, 0.0f, {}});
}

bool PreferenceDatabase::PutFloat(std::int64_t id, float value) {
  return Queue({id, kTypeFloat, 0, value, {}});
}

bool PreferenceDatabase::PutString(std::int64_t id, std::string_view value) {
  return Queue({id, kTypeString, 0, 0.0f, value});
}

bool PreferenceDatabase::Remove(std::int64_t id) {
  if (!FlushValues()) return false;
  sqlite3_bind_int64(removeValue_, 1, id);
  sqlite3_bind_int64(removeKey_, 1, id);
  return Step(removeValue_, "delete") && Step(removeKey_, "delete");
}

bool PreferenceDatabase::RemoveAll() {
  return FlushValues() && Step(removeAllValues_, "delete all") &&
         Step(removeAllKeys_, "delete all");
}

bool PreferenceDatabase::Commit() {
  if (!FlushValues() || !Step(commit_, "commit")) return false;
  CheckCheckpointer();
  return true;
}

void PreferenceDatabase::Rollback() {
  pending_.clear();
  if (!sqlite3_get_autocommit(db_)) {
    std::string reason = std::move(lastError_);
    Step(rollback_, "rollback");
    lastError_ = std::move(reason);
  }
}

}  // namespace engine
