/*
 * Runs checkpoints on one worker thread, started by the first request and joined by the
 * destructor. The callers and the worker share two flags and an error text under one mutex, while
 * the SQLite connection stays local to the worker. Requests made during a checkpoint merge into
 * one further pass.
 */
#include "engine/prefs/wal_checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and falling
    // asleep.
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

std::string WalCheckpointer::TakeError() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, {});
}

void WalCheckpointer::Run() {
  sqlite3* db = nullptr;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    // Stopping wins over a pending request, which is dropped.
    if (stopping_) break;
    // Cleared before the work, so a request arriving meanwhile causes another pass.
    requested_ = false;
    lock.unlock();
    std::string failure;
    if (!db) {
      int rc =
          sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
      // The connection learns that the file is in WAL mode by reading it.
      if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
      }
      if (rc != SQLITE_OK) {
        failure = std::string("cannot open a checkpoint connection: ") +
                  (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite can hand back a handle even when opening fails, and it must still be closed; the
        // null then makes the next request retry.
        sqlite3_close(db);
        db = nullptr;
      }
    }
    if (db) {
      int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        failure = std::string("checkpoint failed: ") + sqlite3_errmsg(db);
    }
    lock.lock();
    // A later success leaves an untaken error in place.
    if (!failure.empty()) error_ = std::move(failure);
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace engine
