/*
 * Keeps the preferences in a hash map that serves the reads, and writes only the changed entries
 * to SQLite. A set or delete alters the map node and puts it on the dirty list; Commit hands that
 * list to WritePending, which turns it into one database transaction. Only when that succeeds, or
 * when there is no file to write, are the dirty marks cleared and deleted nodes erased. After a
 * failure the list stays as it is, so the next Commit writes the same changes again.
 */
#include "engine/prefs/preference_store.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_database.h"

namespace engine {
namespace {

constexpr std::string_view kLogContext = "Prefs";

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& path) : path_(path) {
  std::vector<PreferenceDatabase::Row> rows;
  db_ = PreferenceDatabase::Open(path, rows, &readOnly_);
  entries_.reserve(rows.size());
  for (auto& row : rows) {
    Entry entry;
    entry.id = row.id;
    // Rows with ids 3 and 7 leave nextId_ at 8, so a new key cannot collide with a stored row.
    nextId_ = std::max(nextId_, row.id + 1);
    // An unreadable row stays as an absent key, so that a set overwrites it
    // and DeleteKey and DeleteAll still remove it.
    if (row.value) std::visit([&entry](auto& v) { entry.value = std::move(v); }, *row.value);
    entries_.emplace(std::move(row.key), std::move(entry));
  }
}

// Defined here because destroying the unique_ptr needs the complete PreferenceDatabase, which the
// header only declares.
PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::DefaultPath() {
  return Application::PersistentDataPath() + "/prefs.sqlite";
}

const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

PreferenceStore::Node& PreferenceStore::FindOrInsert(std::string_view key) {
  auto it = entries_.find(key);
  // The std::string is built only on a miss. A new node holds monostate, so the setters take their
  // type-change branch and mark it dirty even if the value is 0 or empty.
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  return *it;
}

void PreferenceStore::MarkDirty(Node& node) {
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const Entry* entry = Find(key);
  if (!entry) return defaultValue;
  const auto* value = std::get_if<std::int32_t>(&entry->value);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Entry* entry = Find(key);
  if (!entry) return defaultValue;
  const auto* value = std::get_if<float>(&entry->value);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  Node& node = FindOrInsert(key);
  auto& stored = node.second.value;
  if (auto* current = std::get_if<std::int32_t>(&stored)) {
    if (*current == value) return;
    *current = value;
  } else {
    stored = value;
  }
  MarkDirty(node);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Node& node = FindOrInsert(key);
  auto& stored = node.second.value;
  if (auto* current = std::get_if<float>(&stored)) {
    // Bitwise, so that -0 replaces 0 and a NaN does not rewrite itself.
    if (std::bit_cast<std::uint32_t>(*current) == std::bit_cast<std::uint32_t>(value)) return;
    *current = value;
  } else {
    stored = value;
  }
  MarkDirty(node);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Node& node = FindOrInsert(key);
  auto& stored = node.second.value;
  if (auto* current = std::get_if<std::string>(&stored)) {
    if (*current == value) return;
    current->assign(value);  // reuses the capacity it has
  } else {
    stored.emplace<std::string>(value);
  }
  MarkDirty(node);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  const Entry* entry = Find(key);
  return entry && !std::holds_alternative<std::monostate>(entry->value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  // A dirty monostate is a delete already waiting. One that is not dirty came from an unreadable
  // row, which still has to be removed from the file.
  if (entry.dirty && std::holds_alternative<std::monostate>(entry.value)) return;
  entry.value = std::monostate{};
  MarkDirty(*it);
}

void PreferenceStore::DeleteAll() {
  // The list points into the map's nodes, so it must be emptied no later than they are.
  dirty_.clear();
  entries_.clear();
  clearAll_ = true;
}

bool PreferenceStore::Commit() {
  if (!IsDirty()) return true;
  if (!path_.empty()) {
    // Tested before db_, which is null in this case too and would log a failure on each commit.
    if (readOnly_) return false;  // said once when the file was opened
    if (!db_) {
      ReportFailure("the preference file could not be opened");
      return false;
    }
    if (!WritePending()) {
      ReportFailure(db_->LastError());
      return false;
    }
    if (failedCommits_ > 0) {
      Log::Info(kLogContext, "preferences saved to {} again after {} failed commits", path_,
                failedCommits_);
      failedCommits_ = 0;
      lastFailure_.clear();
    }
  }
  for (Node* node : dirty_) {
    node->second.dirty = false;
    if (std::holds_alternative<std::monostate>(node->second.value)) {
      // Frees the node, leaving its pointer in dirty_ dangling until the clear below; since a node
      // is listed once, it is not visited again.
      entries_.erase(entries_.find(node->first));
    }
  }
  dirty_.clear();
  clearAll_ = false;
  return true;
}

bool PreferenceStore::WritePending() {
  const std::int64_t firstNewId = nextId_;
  auto write = [&]() {
    if (!db_->Begin()) return false;
    // Goes first so that keys set after DeleteAll survive it.
    if (clearAll_ && !db_->RemoveAll()) return false;
    for (Node* node : dirty_) {
      Entry& entry = node->second;
      const auto& value = entry.value;
      if (value.index() == 0) {
        // An id of 0 means the key was set and deleted without reaching the file, so there is no
        // row to remove.
        if (entry.id != 0 && !db_->Remove(entry.id)) return false;
        continue;
      }
      if (entry.id == 0) {
        entry.id = nextId_++;
        if (!db_->AddKey(entry.id, node->first)) return false;
      }
      bool queued = false;
      // The cases are positions in Entry's variant: 1 integer, 2 float, 3 text. Reordering its
      // alternatives would break them.
      switch (value.index()) {
        case 1:
          queued = db_->PutInt(entry.id, std::get<1>(value));
          break;
        case 2:
          queued = db_->PutFloat(entry.id, std::get<2>(value));
          break;
        default:
          // The database keeps a view of this text until its Commit, so no entry may change inside
          // this function.
          queued = db_->PutString(entry.id, std::get<3>(value));
          break;
      }
      if (!queued) return false;
    }
    return db_->Commit();
  };
  if (write()) return true;
  // Nothing of the transaction is in the file: the keys added by it are not
  // stored after all.
  db_->Rollback();
  for (Node* node : dirty_) {
    // With nextId_ at 8, two new keys take ids 8 and 9; after a failure both return to 0 and
    // nextId_ to 8, so the retry adds them again. Keys already in the file have lower ids and keep
    // them.
    if (node->second.id >= firstNewId) node->second.id = 0;
  }
  nextId_ = firstNewId;
  return false;
}

void PreferenceStore::ReportFailure(const std::string& reason) {
  // A full disk fails every frame; one line per streak (or per new reason)
  // is enough.
  ++failedCommits_;
  if (failedCommits_ == 1 || reason != lastFailure_) {
    Log::Error(kLogContext,
               "cannot save preferences to {}: {}; the changes stay in memory and the next "
               "commit retries",
               path_, reason);
  }
  lastFailure_ = reason;
}

}  // namespace engine
