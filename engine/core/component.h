#pragma once
// Behaviour attached to a game object. The runtime calls the hooks below:
//   Awake      once, when the component is created on an active object (or
//              when its object first becomes active); inside a scene build
//              or an Instantiate, after the whole build, in creation order.
//   OnEnable   each time the component becomes enabled and active.
//   Start      once, before the component's first FixedUpdate or Update.
//   FixedUpdate, Update, LateUpdate   per physics step / per frame while
//              enabled and active, in execution order, then creation order.
//   OnDisable  when it stops being enabled and active (also before destroy).
//   OnDestroy  when it is destroyed (deferred to the end of the frame).
// Trigger and collision hooks are raised by the physics world. Switching a
// component off stops its frame and physics hooks but not its routines;
// deactivating or destroying its object stops both.
//
// A class may declare `static constexpr int kExecutionOrder = N;` to run its
// frame hooks before (negative) or after (positive) the default order 0.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  // Copies the designer-set state only; the copy belongs to no object yet.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return inEnabledState_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Physics hooks (raised after each physics step).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Routines owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed and repeating calls on game time; cancelled with the routines.
  std::uint64_t Invoke(std::function<void()> call, float delaySeconds);
  std::uint64_t InvokeRepeating(std::function<void()> call, float delaySeconds, float rateSeconds);
  void CancelInvoke(std::uint64_t id);
  void CancelInvoke();
  bool IsInvoking() const;
  bool IsInvoking(std::uint64_t id) const;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class RoutineScheduler;
  friend struct ComponentTraits;

  GameObject* gameObject_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::uint64_t seq_ = 0;           // creation order
  int order_ = 0;                   // execution order
  std::uint8_t hookMask_ = 0;       // which of Update/FixedUpdate/LateUpdate it overrides
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool inEnabledState_ = false;
  bool runnable_ = false;           // in enabled state and started
  bool destroyed_ = false;
  int routineCount_ = 0;
  int dispatchIndex_[3] = {-1, -1, -1};
  using Cloner = Component* (*)(const Component&);
  Cloner cloner_ = nullptr;
};

}  // namespace engine
