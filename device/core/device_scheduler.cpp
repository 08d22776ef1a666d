/*
 * Keeps waiting tasks in scheduling order and, on each Tick, moves the due ones out, sorts them by
 * time and posts them.
 */
#include "device/core/device_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/main_thread_dispatcher.h"

namespace device {

DeviceScheduler::TaskId DeviceScheduler::Schedule(double delaySeconds, Task task) {
  TaskId id = nextId_++;
  tasks_.push_back({now_ + std::max(0.0, delaySeconds), id, std::move(task)});
  return id;
}

void DeviceScheduler::Cancel(TaskId id) {
  std::erase_if(tasks_, [id](const Entry& e) { return e.id == id; });
}

void DeviceScheduler::Tick(double realSecondsNow) {
  if (!ticked_) {
    ticked_ = true;
    // A task scheduled with 0.5 s before a first Tick at 100 moves from 0.5 to 100.5.
    for (Entry& e : tasks_) e.due += realSecondsNow - now_;
    now_ = realSecondsNow;
  }
  now_ = std::max(now_, realSecondsNow);

  std::vector<Entry> due;
  // Tasks still waiting stay in front; the due tail leaves tasks_ before posting, so Cancel no
  // longer finds it.
  auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                     [this](const Entry& e) { return e.due > now_; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
  tasks_.erase(split, tasks_.end());
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.id < b.id;
  });
  for (Entry& e : due) engine::MainThreadDispatcher::Post(std::move(e.task));
}

}  // namespace device
