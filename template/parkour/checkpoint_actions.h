#pragma once
// Respawn actions on a racing character, run in the order of the
// components: place it at its checkpoint, turn its camera, restart its path.

#include "engine/camera/free_look_camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/waypoints/follow_waypoints_ai_state.h"

namespace tmpl {

// Places the motor (bypassing interpolation) 2 units above the checkpoint,
// up to 1 unit aside at random, facing the checkpoint's planar forward.
class CheckpointTeleportAction : public engine::Component, public ICheckpointAction {
 public:
  void Apply(const CheckpointInfo& info) override;
  engine::Ref<engine::CharacterMotor> Motor;
};

// Turns the look-around camera's heading to the forward of the character
// (the motor on this object or above it, else this object).
class CheckpointCameraAction : public engine::Component, public ICheckpointAction {
 public:
  void Apply(const CheckpointInfo& info) override;
  engine::Ref<engine::FreeLookCamera> m_cam;
};

// Restarts the bot's walk at the checkpoint's waypoint.
class CheckpointWaypointAction : public engine::Component, public ICheckpointAction {
 public:
  void Apply(const CheckpointInfo& info) override;
  engine::Ref<FollowWaypointsAIState> m_followWaypoints;
};

}  // namespace tmpl
