#pragma once
// An operation that finishes later (a scene load, a device task). Routines
// can co_await a std::shared_ptr<AsyncOperation>.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  bool failed() const { return failed_; }

  // Runs when the operation completes (at once if it already has).
  void OnCompleted(std::function<void()> callback) {
    if (done_) {
      callback();
      return;
    }
    callbacks_.push_back(std::move(callback));
  }

  void SetProgress(float p) { progress_ = p; }
  void Complete(bool failed = false) {
    if (done_) return;
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb();
  }

 private:
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
