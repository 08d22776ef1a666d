#pragma once
// Handles to running tweens and sequences.
//
// A Tween is a small value that names one tween in the runtime's
// TweenManager. Copies name the same tween. Once the tween has been killed
// (or has completed and was killed automatically) every handle to it reads as
// inactive and its calls do nothing, so game code may keep handles around and
// call Kill() on them at any time.
//
//   Tween t = tween::Move(transform, {0, 2, 0}, 0.5f)
//                 .SetEase(Ease::OutBack)
//                 .SetLoops(2, LoopType::Yoyo)
//                 .OnComplete([] { ... });
//   t.Kill();
//
// Settings (ease, loops, delay, speed base, relative, update clock, from)
// are read when the tween starts, after its delay; change them right after
// creation. Callbacks and control calls work at any time.

#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/tween/ease.h"

namespace engine {

class GameObject;
class Object;
class Transform;
class TweenManager;

enum class LoopType {
  Restart,      // every cycle runs from the start value to the end value
  Yoyo,         // odd cycles run backwards
  Incremental,  // every cycle continues from where the previous one ended
};

// What ends a tween linked to a game object (see Tween::SetLink). A destroyed
// object always ends it.
enum class LinkBehaviour {
  KillOnDestroy,  // killed when the object is destroyed
  KillOnDisable,  // also killed when the object is deactivated
};

// Identity of what a tween animates, for tween::Kill(target) and
// tween::IsTweening(target): the address of the transform, image, audio
// source or any other object. nullptr: no target.
using TweenTarget = const void*;

using TweenCallback = std::function<void()>;

class Tween {
 public:
  Tween() = default;

  // Settings.
  Tween& SetEase(Ease ease);
  // Back: overshoot; Elastic: amplitude and period (see EaseParams).
  Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
  // loops: number of cycles; -1 repeats forever (not inside a sequence).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The duration given at creation is a speed in units per second (degrees per
  // second for rotations); the duration follows from the distance at start.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // true: runs on real (unscaled) time, also while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Identity for tween::Kill(target). With an Object or Transform the tween
  // also ends, without callbacks, once that object is destroyed.
  Tween& SetTarget(TweenTarget target);
  Tween& SetTarget(const Object& target);
  Tween& SetTarget(const Transform& target);
  // Ties the tween's life to an object (see LinkBehaviour). When the object
  // is destroyed the tween ends without callbacks (they may capture it); when
  // it is deactivated under KillOnDisable the tween is killed normally.
  Tween& SetLink(const GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
  // false: the tween stays (complete, not playing) after its end, so that it
  // can be restarted; kill it when done. Default true.
  Tween& SetAutoKill(bool autoKill);
  // Runs from the given end value back to the value the target has at start.
  Tween& From();
  // Runs from value (applied at once) to the end value. The value type must
  // match the tween's (float, glm::vec2/3/4, glm::quat...).
  template <typename T>
  Tween& From(const T& value);

  // Callbacks: OnStart once, when the tween first starts after its delay;
  // OnUpdate after every step that applied a value; OnComplete when the last
  // cycle ends; OnKill when the tween is killed (also after completing).
  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  // Control. Tweens nested in a sequence are controlled through the sequence.
  // complete: jump to the end first (OnComplete runs), then kill.
  void Kill(bool complete = false);
  // Jumps to the end (an endless tween to the end of its first cycle).
  void Complete();
  void Pause();
  void Play();
  // Back to the start (values as at the first start) and playing.
  void Restart(bool includeDelay = true);

  // Not killed.
  bool IsActive() const;
  // Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Duration of one cycle, or of all cycles (-1 for endless); known once
  // started for speed-based tweens.
  float Duration(bool includeLoops = true) const;
  // Time played, without the delay.
  float Elapsed(bool includeLoops = true) const;
  TweenTarget target() const;

  bool operator==(const Tween& other) const = default;

 protected:
  friend class TweenManager;
  Tween(TweenManager* manager, std::uint32_t serial, std::uint32_t index, std::uint32_t generation)
      : manager_(manager), serial_(serial), index_(index), generation_(generation) {}
  TweenManager* Manager() const;
  // Type-checked start value (see From(value)); false when the type differs.
  bool SetFromValue(const void* value, const std::type_info& type);

  TweenManager* manager_ = nullptr;
  std::uint32_t serial_ = 0;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops,
// delay, callbacks and control apply to it as a whole). Build it right after
// creating it, before it starts (the first frame after creation); tweens
// added must be fresh (not started, not in another sequence). An endless
// tween added to a sequence runs one cycle.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the last thing appended, joined or inserted.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atSeconds, TweenCallback callback);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

template <typename T>
Tween& Tween::From(const T& value) {
  SetFromValue(&value, typeid(T));
  return *this;
}

}  // namespace engine
