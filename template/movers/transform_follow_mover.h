#pragma once
// Drives the kinematic mover on its object to the position and rotation of
// the target object `tr` in every physics step: a collision box that
// follows an animated or tweened visual (a falling wall, a swinging door)
// so that characters standing on it are carried and characters in its way
// are pushed out, as by any mover.
//
// Without a target (or once it is destroyed) the mover holds its pose. A
// target that is the mover itself or one of its children is refused with an
// error line, since the mover would chase its own child for good.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"

namespace tmpl {

class TransformFollowMover : public engine::Component, public engine::IMoverController {
 public:
  engine::Ref<engine::GameObject> tr;

  // Drives the KinematicMover of this object, adding one when missing.
  void Awake() override;
  void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                      float deltaTime) override;

  engine::KinematicMover* mover() const { return mover_.Get(); }

 private:
  bool FollowsItself(const engine::GameObject& target) const;

  engine::Ref<engine::KinematicMover> mover_;
  const engine::GameObject* refused_ = nullptr;
};

}  // namespace tmpl
