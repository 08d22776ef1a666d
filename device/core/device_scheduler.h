#pragma once
// Timer queue of the device stand-ins. Latencies of the phone's services run on
// real (unscaled) time: a full-screen advertisement pauses the game, yet its
// own countdown must go on. The main loop calls Tick with the real time every
// frame, also while the app is paused; due tasks are then posted to the
// main-thread dispatcher, so a result is never delivered inside the call that
// started the work.

#include <cstdint>
#include <functional>
#include <vector>

namespace device {

class DeviceScheduler {
 public:
  using Task = std::function<void()>;
  using TaskId = std::uint64_t;

  // Runs `task` on the main thread once `delaySeconds` of real time have passed
  // since the last Tick (a negative delay counts as 0). Even a zero delay waits
  // for the next Tick and the dispatcher run after it.
  TaskId Schedule(double delaySeconds, Task task);
  // Forgets a task that is not yet posted. Unknown ids are ignored.
  void Cancel(TaskId id);

  // Posts every task due at `realSecondsNow` to the dispatcher, earliest first
  // (equal times in scheduling order). The first Tick fixes the origin: tasks
  // scheduled before it count their delay from that moment. A time earlier
  // than the last one is treated as the last one.
  void Tick(double realSecondsNow);

  // The real time of the last Tick (0 before the first).
  double Now() const { return now_; }
  std::size_t PendingCount() const { return tasks_.size(); }
  void Clear() { tasks_.clear(); }

 private:
  struct Entry {
    double due;
    TaskId id;
    Task task;
  };
  std::vector<Entry> tasks_;
  TaskId nextId_ = 1;
  double now_ = 0;
  bool ticked_ = false;
};

}  // namespace device
