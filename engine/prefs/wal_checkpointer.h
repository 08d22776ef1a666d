#pragma once
// Checkpoints the WAL of one SQLite file on a background thread, through its
// own connection, so that the writer (the end-of-frame commit) never waits for
// the copy into the database and the fsyncs a checkpoint does. Passive
// checkpoints only: they never block the writer.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::string path);
  // Waits for a running checkpoint to finish.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint soon; starts the thread on first use. Thread-safe.
  void Request();
  // The last checkpoint failure since the previous call, or an empty string;
  // lets the owner log it on its own thread.
  std::string TakeError();

 private:
  void Run();

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace engine
