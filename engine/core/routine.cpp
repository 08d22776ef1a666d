/*
 * Runs coroutines and delayed calls from the frame loop. Each co_await records a wait in the
 * RoutineState; ResumeFrame asks Ready whether that wait is over and calls Resume, while
 * fixed-step waits are left to ResumeFixedStep. Finish destroys the coroutine and marks its state
 * done, but the entry stays listed until Compact, so the loops can go by index while routines
 * start and stop. Handles hold weak pointers and read as not running once the state is gone.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

enum class WaitKind : std::uint8_t { None, Frame, GameTime, RealTime, Until, While, Other, Async, Fixed };

// Bookkeeping for one started routine, owned by the scheduler's list, with a raw pointer to it in
// the promise. stopped alone means that a stop was requested while the body was executing; done
// means that Finish has run and the coroutine frame is gone.
struct RoutineState {
  std::uint64_t id = 0;
  Routine::Handle handle;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  // Shows whether owner still exists; owner may be dereferenced only while this token is alive.
  std::shared_ptr<detail::LifeToken> ownerLife;
  WaitKind kind = WaitKind::None;
  bool running = false;
  bool stopped = false;
  bool done = false;
  std::int64_t frame = 0;  // frame of suspension, or the frame to resume in
  double until = 0.0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> other;
  std::shared_ptr<AsyncOperation> op;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one
  // Lets await_transform, which has only a raw pointer, enter this state in another routine's
  // waiters. It is weak because a shared pointer to itself would keep the state from ever being
  // freed.
  std::weak_ptr<RoutineState> self;
};

namespace {
RoutineScheduler* g_activeScheduler = nullptr;  // the scheduler resuming a routine now
}

// Also true while the routine is suspended in a wait; false as soon as a stop is requested, even
// if the body is still executing.
bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

std::uint64_t RoutineHandle::Id() const {
  auto s = state_.lock();
  return s ? s->id : 0;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far must be destroyed before its handle is overwritten, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Rethrows to learn the type, then logs and swallows the exception. The coroutine goes on to its
// final suspend, so to Resume it looks like a normal end and its waiters continue.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine", "routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine", "routine ended by an unknown exception");
  }
}

using Awaiter = Routine::promise_type::Awaiter;

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  state->kind = WaitKind::GameTime;
  state->until = Time::timeAsDouble() + w.seconds;
  // Ready asks for a later frame than this one, so even a wait of 0 seconds lasts until the next
  // frame.
  state->frame = Time::frameCount();
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  state->kind = WaitKind::RealTime;
  state->until = Time::realtimeSinceStartupAsDouble() + w.seconds;
  state->frame = Time::frameCount();
  return {false};
}

Awaiter Routine::promise_type::await_transform(NextFrame) {
  state->kind = WaitKind::Frame;
  state->frame = Time::frameCount() + 1;
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitFrames w) {
  state->kind = WaitKind::Frame;
  state->frame = Time::frameCount() + std::max(1, w.frames);
  // Waits at least one frame: from frame 10, a count of 0 or 1 resumes in frame 11 and a count of
  // 3 in frame 13.
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
  state->kind = WaitKind::Until;
  state->condition = std::move(w.condition);
  state->frame = Time::frameCount();
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
  state->kind = WaitKind::While;
  state->condition = std::move(w.condition);
  state->frame = Time::frameCount();
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  state->kind = WaitKind::Fixed;
  return {false};
}

Awaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
  auto other = h.State().lock();
  // A routine that is gone, finished or stopped leaves nothing to wait for, so no wait is
  // recorded.
  if (!other || other->done || other->stopped) return {true};
  state->kind = WaitKind::Other;
  // Lets Resume continue this routine as soon as the other completes. If the other is stopped
  // instead, its waiters are not called, and Ready notices its done flag in a later pass.
  other->waiters.push_back(state->self);
  state->other = std::move(other);
  return {false};
}

Awaiter Routine::promise_type::await_transform(Routine nested) {
  // Runs the nested routine up to its first wait at once; if it ends there, the await below does
  // not suspend. It shares the owner, so StopAll on that component covers both.
  RoutineHandle h = state->scheduler->Start(std::move(nested), state->owner);
  return await_transform(h);
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  if (!op || op->isDone()) return {true};
  state->kind = WaitKind::Async;
  state->op = std::move(op);
  return {false};
}

// ---------------------------------------------------------------------------


RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = std::make_shared<RoutineState>();
  state->id = nextId_++;
  state->handle = h;
  state->scheduler = this;
  state->owner = owner;
  if (owner) {
    state->ownerLife = owner->LifeToken();
    // Balanced by the decrement in Finish; StopAll relies on the count to return early.
    owner->routineCount_++;
  }
  // Must be set before the first resume, because the await_transform overloads write through this
  // pointer.
  h.promise().state = state.get();
  state->self = state;
  routines_.push_back(state);
  RoutineHandle handle(state);
  Resume(*state);  // runs up to the first wait
  return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.done || s.stopped) return;
  // The old wait is cleared before resuming, since the next co_await stores its own in the same
  // fields.
  s.kind = WaitKind::None;
  s.condition = nullptr;
  s.other.reset();
  s.op.reset();
  s.running = true;
  // Saved and restored because resumes nest: a routine body may start another routine, which runs
  // inside this call.
  RoutineScheduler* previous = g_activeScheduler;
  g_activeScheduler = this;
  s.handle.resume();
  g_activeScheduler = previous;
  s.running = false;
  const bool completed = s.handle.done();
  // A stop requested by the body itself takes effect here, since destroying a coroutine that is
  // not suspended is undefined.
  if (completed || s.stopped) Finish(s);
  if (completed) {
    // A routine waiting for this one continues in the same frame.
    auto waiters = std::move(s.waiters);
    for (auto& w : waiters) {
      auto waiter = w.lock();
      // Earlier waiters may have stopped this one or changed its state, so it is resumed only if
      // it still waits for this very routine.
      if (waiter && !waiter->done && !waiter->running && waiter->kind == WaitKind::Other &&
          waiter->other.get() == &s) {
        Resume(*waiter);
      }
    }
  }
}

void RoutineScheduler::Finish(RoutineState& s) {
  // A second call would lower the owner's routineCount_ twice.
  if (s.done) return;
  s.done = true;
  s.stopped = true;
  if (s.owner && s.ownerLife && s.ownerLife->alive) s.owner->routineCount_--;
  s.owner = nullptr;
  if (s.handle) {
    // The handle is cleared first because destroy runs the destructors of the routine's locals,
    // which may call back into the scheduler.
    auto h = s.handle;
    s.handle = {};
    h.destroy();
  }
  dirty_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto s = handle.State().lock();
  if (!s || s->done) return;
  s->stopped = true;
  if (!s->running) Finish(*s);  // a running routine finishes when it suspends
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner || owner->routineCount_ <= 0) return;
  // Goes by index and rereads the size, because destructors run by Finish may start routines and
  // reallocate the vector.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& s = *routines_[i];
    if (s.owner != owner || s.done) continue;
    s.stopped = true;
    if (!s.running) Finish(s);
  }
}

bool RoutineScheduler::Ready(RoutineState& s) const {
  const std::int64_t frame = Time::frameCount();
  switch (s.kind) {
    case WaitKind::None: return true;
    // Here frame is the one to resume in, hence >=; the timed and conditional waits store the
    // frame of suspension and need a later one.
    case WaitKind::Frame: return frame >= s.frame;
    case WaitKind::GameTime: return frame > s.frame && Time::timeAsDouble() >= s.until;
    case WaitKind::RealTime: return frame > s.frame && Time::realtimeSinceStartupAsDouble() >= s.until;
    // With an empty condition this wait does not end, whereas While ends in the next frame.
    case WaitKind::Until: return frame > s.frame && s.condition && s.condition();
    case WaitKind::While: return frame > s.frame && !(s.condition && s.condition());
    case WaitKind::Other: return !s.other || s.other->done;
    case WaitKind::Async: return !s.op || s.op->isDone();
    case WaitKind::Fixed: return false;
  }
  return false;
}

void RoutineScheduler::ResumeFrame() {
  // Routines started during this pass have already run to their first wait.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The state lives on the heap, so this pointer holds even if a resumed routine starts others
    // and routines_ reallocates.
    RoutineState* s = routines_[i].get();
    if (s->done || s->running) continue;
    if (s->ownerLife && !s->ownerLife->alive) {
      Finish(*s);
      continue;
    }
    if (Ready(*s)) Resume(*s);
  }

  // Delayed calls.
  const double now = Time::timeAsDouble();
  const std::size_t m = invokes_.size();
  for (std::size_t i = 0; i < m; ++i) {
    InvokeEntry* e = invokes_[i].get();
    if (e->cancelled) continue;
    if (e->ownerLife && !e->ownerLife->alive) {
      e->cancelled = true;
      dirty_ = true;
      continue;
    }
    if (now < e->due) continue;
    if (e->repeat > 0.0f) {
      // Stepping from due rather than now keeps the rhythm: due 10 and repeat 0.5, called at 10.2,
      // gives 10.5. Called at 13 after a stall, 10.5 is already past, so due becomes 13.5 and the
      // missed calls are dropped.
      e->due += e->repeat;
      if (e->due <= now) e->due = now + e->repeat;  // do not burst after a stall
    } else {
      // A repeat of 0 or less means one call. The entry is retired before the call, so
      // IsInvokePending already answers false inside it.
      e->cancelled = true;
      dirty_ = true;
    }
    auto call = e->call;  // the call may add invokes (reallocating the list)
    call();
  }
  // Left until both loops are over, since erasing entries earlier would shift the indexes they
  // use.
  if (dirty_) Compact();
}

void RoutineScheduler::ResumeFixedStep() {
  // The count is fixed up front, so a routine started during this step that waits for a fixed
  // update resumes in the next step, not in this one.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->done || s->running || s->kind != WaitKind::Fixed) continue;
    if (s->ownerLife && !s->ownerLife->alive) {
      Finish(*s);
      continue;
    }
    Resume(*s);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
  dirty_ = false;
}

std::uint64_t RoutineScheduler::Invoke(Component* owner, std::function<void()> call, float delay,
                                       float repeatRate) {
  auto e = std::make_unique<InvokeEntry>();
  e->id = nextId_++;
  e->owner = owner;
  if (owner) e->ownerLife = owner->LifeToken();
  e->call = std::move(call);
  // A negative delay counts as 0. Even then the call is made from ResumeFrame, not from inside
  // Invoke.
  e->due = Time::timeAsDouble() + std::max(0.0f, delay);
  e->repeat = repeatRate;
  std::uint64_t id = e->id;
  invokes_.push_back(std::move(e));
  return id;
}

void RoutineScheduler::CancelInvoke(std::uint64_t id) {
  for (auto& e : invokes_) {
    if (e->id == id && !e->cancelled) {
      // Marked rather than erased, because a call may cancel invokes while ResumeFrame is walking
      // the list.
      e->cancelled = true;
      dirty_ = true;
    }
  }
}

void RoutineScheduler::CancelInvokes(Component* owner) {
  if (!owner) return;
  for (auto& e : invokes_) {
    if (e->owner == owner && !e->cancelled) {
      e->cancelled = true;
      dirty_ = true;
    }
  }
}

bool RoutineScheduler::IsInvokePending(std::uint64_t id) const {
  for (auto& e : invokes_) {
    // An entry already removed by Compact is not found and gives false, the same answer as a
    // cancelled one.
    if (e->id == id) return !e->cancelled;
  }
  return false;
}

bool RoutineScheduler::HasInvokes(const Component* owner) const {
  for (auto& e : invokes_) {
    if (e->owner == owner && !e->cancelled) return true;
  }
  return false;
}

void RoutineScheduler::StopEverything() {
  for (auto& s : routines_) {
    if (!s->done && !s->running) Finish(*s);
  }
  routines_.clear();
  invokes_.clear();
  dirty_ = false;
}

std::size_t RoutineScheduler::ActiveCount() const {
  std::size_t n = 0;
  // Finished routines can remain listed until Compact, so the size of the list would count too
  // many.
  for (auto& s : routines_) n += s->done ? 0 : 1;
  return n;
}

}  // namespace engine
