/*
 * Keeps one mutex-guarded list of tasks that Post appends to and RunPending empties. RunPending
 * takes the whole list at once and runs it unlocked, and Clear is registered as a run reset so
 * that waiting tasks are dropped.
 */
#include "engine/core/main_thread_dispatcher.h"

#include <utility>

#include "engine/core/run_statics.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<MainThreadDispatcher::Task> tasks;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThreadDispatcher::Post(Task task) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.tasks.push_back(std::move(task));
}

void MainThreadDispatcher::RunPending() {
  Queue& q = TheQueue();
  std::vector<Task> batch;
  {
    std::lock_guard lock(q.mutex);
    // The swap leaves an empty shared list, so a task that calls Post neither deadlocks nor
    // changes the vector being walked.
    batch.swap(q.tasks);
  }
  for (auto& task : batch) {
    // Calling an empty std::function would throw and lose the rest of the batch.
    if (task) task();
  }
}

std::size_t MainThreadDispatcher::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.tasks.size();
}

void MainThreadDispatcher::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.tasks.clear();
}

namespace {
// Work posted for a previous run has nobody left to run it for.
const RunStaticsReset kRunReset{"MainThreadDispatcher", &MainThreadDispatcher::Clear};
}  // namespace

}  // namespace engine
