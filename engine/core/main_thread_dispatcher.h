#pragma once
// Work posted from any thread, run on the main thread at a fixed point of the
// frame (right after input, before the physics steps). Device services that
// complete on their own threads post their continuations here.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
 public:
  using Task = std::function<void()>;

  // Thread-safe.
  static void Post(Task task);
  // Runs everything posted so far, in posting order. Work posted while
  // running waits for the next call. Main thread only.
  static void RunPending();
  // Number of tasks waiting (for tests).
  static std::size_t PendingCount();
  // Drops everything waiting (used when a runtime shuts down).
  static void Clear();
};

}  // namespace engine
