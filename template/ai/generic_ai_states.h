#pragma once
// Behaviour states every bot can use: stand still, wander around the point
// where the state was entered, wander to random points of a zone's box.

#include "engine/core/object.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "template/ai/ai_state.h"

namespace tmpl {

// Holds the bot still: its move input becomes zero on enter and nothing
// steers it afterwards.
class IdleAIState : public AIState {
 public:
  void OnEnter() override { Stop(); }
};

// The idle state under the name the standard wirings give their "lying
// dead" and "nothing to do" behaviour.
class DoNothingAIState : public IdleAIState {};

// Walks to random points 2 to 3 units around the point where it was
// entered, pausing 0.25 to 0.5 s before each.
class WanderAroundAIState : public AIState {
 public:
  static constexpr float kMinRadius = 2.0f;
  static constexpr float kMaxRadius = 3.0f;
  static constexpr float kMinWait = 0.25f;
  static constexpr float kMaxWait = 0.5f;

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  // A new target 2 to 3 units from the start point (at its height), then
  // stands still for a 0.25 to 0.5 s pause.
  void PickWanderTarget();

  const engine::Vec3& startPoint() const { return startPoint_; }
  const engine::Vec3& target() const { return target_; }
  const AIWaitTimer& waitComponent() const { return m_waitComponent; }
  AIWaitTimer& waitComponent() { return m_waitComponent; }

 protected:
  // Derived wanderers steer their own way and may move the target.
  engine::Vec3 startPoint_{0.0f};
  engine::Vec3 target_{0.0f};
  AIWaitTimer m_waitComponent;
};

// Walks to random points of the zone collider's box (at its own height),
// pausing between moves; a target not reached within 10 s is abandoned.
class WanderInZoneAIState : public AIState {
 public:
  static constexpr float kGiveUpSeconds = 10.0f;

  // Caches the zone's world bounds.
  void Awake() override;
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  // Long pauses 2 to 10 s, short 0.25 to 1 s. Before the first call there is
  // no pause.
  void SetWaitMode(bool longWait);
  bool HasMovedAtLeast(int n) const { return m_moveTimes >= n; }
  int moveTimes() const { return m_moveTimes; }
  const engine::Vec3& target() const { return target_; }
  const engine::Bounds& zoneBounds() const { return zoneBounds_; }

  engine::Ref<engine::Collider> m_zone;

 private:
  void PickTarget();

  engine::Vec3 target_{0.0f};
  AIWaitTimer m_waitComponent;
  AIWaitTimer m_timer;
  engine::Bounds zoneBounds_;
  int m_moveTimes = 0;
  bool longWait_ = false;
  float waitMin_ = 0.0f;
  float waitMax_ = 0.0f;
};

}  // namespace tmpl
