/*
 * Applies a respawn to the motor, the camera and the waypoint walk through three independent
 * actions; each does nothing when its own reference is empty.
 */
#include "template/parkour/checkpoint_actions.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace tmpl {

using engine::Vec3;

void CheckpointTeleportAction::Apply(const CheckpointInfo& info) {
  engine::CharacterMotor* m = Motor.Get();
  engine::GameObject* checkpoint = info.checkpoint.Get();
  if (!m || !checkpoint) return;
  const Vec3 s = engine::Random::InsideUnitSphere();
  // The random point shrinks by 0.5 to 1 and loses its height, so the shift stays within 1 unit.
  const float r = engine::Random::Range(0.5f, 1.0f);
  const engine::Transform& t = checkpoint->transform();
  m->SetPosition(t.position() + engine::Vec3Up * 2.0f + Vec3(s.x * r, 0.0f, s.z * r), true);
  Vec3 forward = t.forward();
  forward.y = 0.0f;
  // A checkpoint facing straight up or down has no planar heading, so the rotation is left alone.
  if (glm::length(forward) > 1e-5f) m->SetRotation(engine::LookRotation(forward), true);
}

void CheckpointCameraAction::Apply(const CheckpointInfo&) {
  engine::FreeLookCamera* cam = m_cam.Get();
  if (!cam) return;
  Vec3 forward = transform().forward();
  if (auto* motor = gameObject().GetComponentInParent<engine::CharacterMotor>()) {
    forward = motor->characterForward();
  }
  // The heading is measured from +z toward +x: forward (0,0,1) gives 0 degrees and (1,0,0) gives
  // 90.
  cam->xAxis().value = glm::degrees(std::atan2(forward.x, forward.z));
}

void CheckpointWaypointAction::Apply(const CheckpointInfo& info) {
  if (FollowWaypointsAIState* follow = m_followWaypoints.Get()) {
    follow->SetWaypoint(info.waypoint.Get());
  }
}

}  // namespace tmpl
