#pragma once
// Creating and controlling tweens. Everything here acts on the current
// runtime's TweenManager (created on first use) and runs on the main thread.
//
//   float alpha = 0;
//   tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f);
//   tween::Value(0.0f, 100.0f, 2.0f, [&](float v) { label.SetNumber(v); });
//   Sequence s = tween::NewSequence();
//   s.Append(tween::Move(t, {0, 1, 0}, 0.2f)).AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//   tween::Kill(&transform);   // every tween on that transform
//
// Shortcuts for other kinds of target build on To and set the target:
//   tween::To<float>([img] { return img->fillAmount(); },
//                    [img](float f) { img->SetFillAmount(f); }, 1.0f, 0.5f)
//       .SetTarget(*img);
// Transform shortcuts: engine/tween/transform_tweens.h; audio volume:
// engine/tween/audio_tweens.h.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class TweenManager;

namespace tween {

// The current runtime's manager; nullptr (with an error logged) without a runtime.
TweenManager* Manager();

// A tween driven by any driver (paths, punches and shakes use this).
Tween Create(std::unique_ptr<TweenDriver> driver, float duration);

// Tweens the value that getter reads to `end` over `duration` seconds,
// writing it through setter. The start value is read when the tween starts.
template <typename T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
  return Create(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end),
                duration);
}

// A value with no target: from `from` to `to`, reported to onValue.
template <typename T>
Tween Value(const T& from, const T& to, float duration,
            std::type_identity_t<std::function<void(const T&)>> onValue) {
  return Create(std::make_unique<ValueDriver<T>>([from] { return from; }, std::move(onValue), to),
                duration);
}

// An empty tween that completes after `seconds` (a timer with callbacks).
Tween Delay(float seconds);

Sequence NewSequence();

// Kills (optionally completing) every top-level tween whose target is
// `target`; returns how many. Tweens nested in a sequence belong to the
// sequence and are not matched.
int Kill(TweenTarget target, bool complete = false);
int KillAll(bool complete = false);
// Completes (and so, with auto-kill, ends) every tween of the target.
int Complete(TweenTarget target);
bool IsTweening(TweenTarget target);
// Tweens alive in the current runtime.
int ActiveCount();

}  // namespace tween
}  // namespace engine
