/*
 * Thin wrappers that forward each call to the current runtime's TweenManager. No state is kept
 * here: the manager is looked up on every call, so calls follow whichever runtime is current.
 * Without a runtime, Manager logs an error and the wrappers return a default-constructed handle,
 * zero or false.
 */
#include "engine/tween/tweens.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {
namespace {

// Drives nothing: a timer whose callbacks do the work.
class EmptyDriver : public TweenDriver {
 public:
  void Apply(float, int) override {}
};

}  // namespace

TweenManager* Manager() {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    Log::Error("Tween", "no runtime: tween ignored");
    return nullptr;
  }
  return &runtime->Service<TweenManager>();
}

Tween Create(std::unique_ptr<TweenDriver> driver, float duration) {
  TweenManager* m = Manager();
  // With no manager the driver is destroyed on return, together with whatever its callbacks
  // captured.
  return m ? m->Create(std::move(driver), duration) : Tween();
}

Tween Delay(float seconds) {
  // The driver ignores the eased value, so only the duration matters.
  return Create(std::make_unique<EmptyDriver>(), seconds).SetEase(Ease::Linear);
}

Sequence NewSequence() {
  TweenManager* m = Manager();
  return m ? m->CreateSequence() : Sequence();
}

int Kill(TweenTarget target, bool complete) {
  TweenManager* m = Manager();
  return m ? m->Kill(target, complete) : 0;
}

int KillAll(bool complete) {
  TweenManager* m = Manager();
  return m ? m->KillAll(complete) : 0;
}

int Complete(TweenTarget target) {
  TweenManager* m = Manager();
  return m ? m->Complete(target) : 0;
}

bool IsTweening(TweenTarget target) {
  TweenManager* m = Manager();
  return m && m->IsTweening(target);
}

int ActiveCount() {
  TweenManager* m = Manager();
  return m ? m->ActiveCount() : 0;
}

}  // namespace engine::tween
