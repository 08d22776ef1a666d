#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning
// engine::Routine that co_awaits one of the wait kinds below; a component
// starts it with StartRoutine and it then runs on the main thread, resumed by
// the main loop after Update (physics-step waits right after the step).
//
//   Routine Blink(Ref<Image> image) {
//     for (int i = 0; i < 3; ++i) {
//       co_await WaitForSeconds{0.5f};
//       if (!image) co_return;
//       ...
//     }
//   }
//
// Lifetime: routines of a component stop when its object is deactivated or
// destroyed, not when the component is only switched off. Parameters are
// copied into the coroutine frame; references and the captures of a
// coroutine lambda are NOT (see docs/engine.md).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/object.h"

namespace engine {

class Component;
struct RoutineState;

// Waits on scaled game time; frozen while the time scale is 0.
struct WaitForSeconds {
  float seconds;
};
// Waits on real time; runs while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds;
};
// Resumes in the next frame (co_await NextFrame{}).
struct NextFrame {};
// Resumes after n frames (n <= 0 behaves as 1).
struct WaitFrames {
  int frames;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};
// Resumes right after the next physics step.
struct WaitForFixedUpdate {};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  // True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::uint64_t Id() const;
  const std::weak_ptr<RoutineState>& State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(Handle) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitFrames w);
    Awaiter await_transform(WaitUntil w);
    Awaiter await_transform(WaitWhile w);
    Awaiter await_transform(WaitForFixedUpdate);
    Awaiter await_transform(const RoutineHandle& h);
    // Starts the nested routine with the same owner and waits for it.
    Awaiter await_transform(Routine nested);
    Awaiter await_transform(std::shared_ptr<AsyncOperation> op);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Runs every routine and delayed call of a runtime.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. owner may be null (a
  // routine of the runtime itself, stopped only by handle or at shutdown).
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& handle);
  void StopAll(Component* owner);

  // Delayed and repeating calls on game time. repeatRate <= 0: once.
  std::uint64_t Invoke(Component* owner, std::function<void()> call, float delay,
                       float repeatRate = 0.0f);
  void CancelInvoke(std::uint64_t id);
  void CancelInvokes(Component* owner);
  bool IsInvokePending(std::uint64_t id) const;
  bool HasInvokes(const Component* owner) const;

  // Main loop entry points.
  void ResumeFrame();       // after Update: routines, then delayed calls
  void ResumeFixedStep();   // after each physics step
  void StopEverything();

  std::size_t ActiveCount() const;

 private:
  void Resume(RoutineState& s);
  bool Ready(RoutineState& s) const;
  void Finish(RoutineState& s);
  void Compact();

  struct InvokeEntry {
    std::uint64_t id;
    Component* owner;
    std::shared_ptr<detail::LifeToken> ownerLife;
    std::function<void()> call;
    double due;
    float repeat;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::uint64_t nextId_ = 1;
  bool dirty_ = false;
};

}  // namespace engine
