#pragma once
// Walks a bot along a waypoint graph: at every node it picks one successor
// at random, aims at a random point near it, pauses briefly on arrival and
// finishes at a node without successors (Finished). While the node it walks
// to is closed (CanMove false) the bot stands still. An optional look-ahead trigger box asks for a
// jump when it touches a deadly obstacle, so bots hop over it.

#include <functional>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "frame/util/trigger_relay.h"
#include "template/ai/ai_state.h"
#include "template/waypoints/waypoint.h"

namespace tmpl {

class FollowWaypointsAIState : public AIState {
 public:
  using UpdateHook = std::function<void(float)>;

  void OnUpdate(float deltaTime) override;
  // The base rule, then a pending look-ahead request turns into a jump
  // when none is pending yet.
  void UpdateJump() override;
  void OnExit() override;
  void OnEnter() override;

  virtual const UpdateHook& GetOnUpdateHook() const { return OnUpdateHook; }
  virtual void SetOnUpdateHook(UpdateHook hook) { OnUpdateHook = std::move(hook); }
  // Walks on to a random successor of the current node; a missing successor
  // is logged and the current target kept.
  virtual void GoToRandomNextWaypoint();
  // Runs when the bot arrives at the current node: it stops, and then either
  // pauses and walks on to a random successor, or, at a node without
  // successors, finishes the walk. Game waypoints override it for their own
  // stops (digging, training) and call the base to walk on as usual.
  virtual void OnWaypointReached();

  // Starts (or restarts) the walk at the node with a new aim point.
  void SetWaypoint(Waypoint* waypoint);

  Waypoint* currentWaypoint() const { return m_currentWaypoint.Get(); }
  const engine::Vec3& target() const { return target_; }
  const engine::Vec3& randomOffset() const { return randomOffset_; }
  float horizontalMargin() const { return horizontalMargin_; }
  float verticalMargin() const { return verticalMargin_; }
  const AIWaitTimer& waitComponent() const { return m_waitComponent; }
  // Clear() on it ends the pause at once.
  AIWaitTimer& waitComponent() { return m_waitComponent; }
  AIJumpRequest& jumpComponent() { return m_jumpComponent; }

  engine::Ref<Waypoint> m_currentWaypoint;
  bool Finished = false;
  float m_minWaitTime = 0.3f;
  float m_maxWaitTime = 0.6f;
  float m_margin = 1.0f;
  // A node's margin override also replaces the vertical margin.
  bool OverrideYMargin = false;
  engine::Ref<frame::TriggerRelay> m_triggerBox;
  UpdateHook OnUpdateHook;

 protected:
  float horizontalMargin_ = 1.0f;
  float verticalMargin_ = 1.0f;
  engine::Vec3 randomOffset_{0.0f};
  engine::Vec3 target_{0.0f};
  AIWaitTimer m_waitComponent;
  AIJumpRequest m_jumpComponent;
};

}  // namespace tmpl
