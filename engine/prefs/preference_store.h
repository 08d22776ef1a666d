#pragma once
// The device's key-value preferences: typed values (32-bit integers, floats,
// texts) under text keys.
//
// Every set and delete takes effect in memory at once; Commit() makes all
// changes since the previous commit durable in one SQLite transaction (see
// preference_database.h for the journal settings). A runtime's store
// (runtime_preferences.h) is committed at the end of every frame and on
// pause, focus loss and quit, so a crash loses at most the changes of the
// frame it happened in.
// Destroying a store does not commit it.
//
// Reading a key with another type than it was stored with returns the
// default. Setting a value equal to the stored one writes nothing.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class PreferenceDatabase;

class PreferenceStore {
 public:
  // In memory only: nothing is read or written; Commit() always succeeds.
  PreferenceStore();
  // Backed by the SQLite file at `path` (created with its folder if
  // missing). A corrupt file is moved aside and a fresh one started; when no
  // file can be used at all the store works in memory and every commit that
  // has changes to write fails. A file that can be read but not written
  // (a folder without write access) gives its saved values; commits then
  // fail without a log line of their own.
  explicit PreferenceStore(const std::string& path);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The default file: Application::PersistentDataPath() + "/prefs.sqlite".
  static std::string DefaultPath();

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last successful commit in one transaction.
  // Returns true when all changes made so far are durable (also when there
  // was nothing to write). On failure the error is logged, nothing of the
  // transaction is kept on disk and the changes stay pending for the next
  // commit.
  bool Commit();
  bool Save() { return Commit(); }
  bool IsDirty() const { return clearAll_ || !dirty_.empty(); }

  // False for an in-memory store and for a file store that could not open
  // its file.
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  struct Entry {
    // monostate: deleted and not yet committed, or a stored row that could
    // not be read; either way the key reads as absent.
    std::variant<std::monostate, std::int32_t, float, std::string> value;
    std::int64_t id = 0;  // row id in the file; 0 until first written
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  using Node = Map::value_type;

  const Entry* Find(std::string_view key) const;
  Node& FindOrInsert(std::string_view key);
  void MarkDirty(Node& node);
  bool WritePending();
  void ReportFailure(const std::string& reason);

  // Nodes of an unordered_map keep their address until erased, so the dirty
  // list can point at them; each dirty node is listed once.
  Map entries_;
  std::vector<Node*> dirty_;
  bool clearAll_ = false;  // DeleteAll ran since the last commit

  std::string path_;  // empty for an in-memory store
  std::unique_ptr<PreferenceDatabase> db_;
  bool readOnly_ = false;    // the file was read but cannot be written
  std::int64_t nextId_ = 1;  // above every row id of the file
  int failedCommits_ = 0;    // consecutive failures, to log each streak once
  std::string lastFailure_;
};

}  // namespace engine
