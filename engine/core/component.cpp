/*
 * Connects a component to the runtime that drives it. Enable changes are reported to the runtime,
 * and routines and delayed calls go to its scheduler with this component as owner. Both pointers
 * are null until GameObject::Attach sets them, so most methods test runtime_ first.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {
  // These describe the class, so a clone needs no second Configure. The lifecycle flags keep their
  // defaults, so the copy does not count as awake or started.
  hookMask_ = other.hookMask_;
  order_ = other.order_;
  cloner_ = other.cloner_;
}

Component::~Component() = default;

// Needs an attached component, so neither this nor name() may be called from a constructor.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment, or once destroyed, only the flag changes and no hook can follow from here.
  if (runtime_ && !destroyed_) runtime_->OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The enabled flag is not tested: a switched-off component on an active object can still start
  // routines.
  if (!runtime_ || destroyed_ || !gameObject_->activeInHierarchy()) {
    Log::Warning(gameObject_ ? gameObject_->name() : std::string(),
                 "routine not started: the object is inactive or destroyed");
    return {};
  }
  return runtime_->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (runtime_) runtime_->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (runtime_ && routineCount_ > 0) runtime_->routines().StopAll(this);
}

std::uint64_t Component::Invoke(std::function<void()> call, float delaySeconds) {
  // An inactive object is accepted here, unlike in StartRoutine. An id of 0 means that nothing was
  // scheduled.
  if (!runtime_ || destroyed_) return 0;
  return runtime_->routines().Invoke(this, std::move(call), delaySeconds);
}

std::uint64_t Component::InvokeRepeating(std::function<void()> call, float delaySeconds,
                                         float rateSeconds) {
  if (!runtime_ || destroyed_) return 0;
  if (rateSeconds <= 0.0f) {
    Log::Error(gameObject_->name(), "InvokeRepeating needs a positive rate, got {}", rateSeconds);
    return 0;
  }
  return runtime_->routines().Invoke(this, std::move(call), delaySeconds, rateSeconds);
}

void Component::CancelInvoke(std::uint64_t id) {
  if (runtime_) runtime_->routines().CancelInvoke(id);
}
void Component::CancelInvoke() {
  if (runtime_) runtime_->routines().CancelInvokes(this);
}
bool Component::IsInvoking() const { return runtime_ && runtime_->routines().HasInvokes(this); }
bool Component::IsInvoking(std::uint64_t id) const {
  return runtime_ && runtime_->routines().IsInvokePending(id);
}

}  // namespace engine
