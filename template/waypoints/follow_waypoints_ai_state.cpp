#include "template/waypoints/follow_waypoints_ai_state.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "template/shield/deadly_contact.h"

namespace tmpl {

using engine::Random;

void FollowWaypointsAIState::SetWaypoint(Waypoint* waypoint) {
  m_currentWaypoint = engine::Ref<Waypoint>(waypoint);
  if (!waypoint) return;
  if (waypoint->m_overrideMargins >= 0.0f) {
    horizontalMargin_ = waypoint->m_overrideMargins;
    if (OverrideYMargin) verticalMargin_ = waypoint->m_overrideMargins;
  } else {
    horizontalMargin_ = m_margin;
  }
  // The distance is drawn first, in a statement of its own: the operands of
  // one expression may be evaluated in either order, which would make the
  // same seed walk another path under another compiler.
  const float distance = Random::Range(0.0f, waypoint->RandomOffset());
  randomOffset_ = WaypointUtils::RandomHorizontalDirection() * distance;
  target_ = waypoint->position() + randomOffset_;
}

void FollowWaypointsAIState::GoToRandomNextWaypoint() {
  Waypoint* current = m_currentWaypoint.Get();
  if (!current || current->m_nextWaypoints.empty()) return;
  const int n = static_cast<int>(current->m_nextWaypoints.size());
  const int i = Random::Range(0, n);
  engine::GameObject* next = current->m_nextWaypoints[static_cast<std::size_t>(i)].Get();
  Waypoint* waypoint = next ? next->GetComponent<Waypoint>() : nullptr;
  if (!waypoint) {
    engine::Log::Error(current->name(), "next waypoint {} of {} is missing or has no Waypoint", i,
                       current->gameObject().name());
    return;
  }
  SetWaypoint(waypoint);
}

void FollowWaypointsAIState::OnUpdate(float deltaTime) {
  if (OnUpdateHook) OnUpdateHook(deltaTime);
  Waypoint* current = m_currentWaypoint.Get();
  if (!current) return;
  if (!current->CanMove) {
    // Held short of a closed node; a bot told to walk on with its last
    // input would run past the node and off the route.
    Stop();
    return;
  }
  m_waitComponent.Tick(deltaTime);
  if (m_waitComponent.active()) return;
  if (MoveTo(target_, horizontalMargin_, verticalMargin_)) OnWaypointReached();
  UpdateJump();
}

void FollowWaypointsAIState::OnWaypointReached() {
  Waypoint* current = m_currentWaypoint.Get();
  if (!current) return;
  Stop();
  if (!current->m_nextWaypoints.empty()) {
    m_waitComponent.Start(current->m_overrideWait > 0.0f
                              ? current->m_overrideWait
                              : Random::Range(m_minWaitTime, m_maxWaitTime));
    GoToRandomNextWaypoint();
    return;
  }
  m_currentWaypoint = nullptr;
  Finished = true;
}

void FollowWaypointsAIState::UpdateJump() {
  AIState::UpdateJump();
  CharacterInputHolder* in = input();
  if (!in || in->JumpPressed) return;
  if (m_jumpComponent.requested) {
    m_jumpComponent.requested = false;
    in->JumpPressed = true;
  }
}

void FollowWaypointsAIState::OnEnter() {
  Finished = false;
  if (Waypoint* current = m_currentWaypoint.Get()) SetWaypoint(current);
  if (frame::TriggerRelay* box = m_triggerBox.Get()) {
    box->onTriggerEnter = [this](engine::Collider& other) {
      if (other.gameObject().CompareTag(kInstantDeathTag)) m_jumpComponent.requested = true;
    };
  }
}

void FollowWaypointsAIState::OnExit() {
  if (frame::TriggerRelay* box = m_triggerBox.Get()) box->onTriggerEnter = nullptr;
}

}  // namespace tmpl
