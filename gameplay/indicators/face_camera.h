#pragma once
// Turns its object to look at the main camera every frame (after the
// cameras moved); with `_lockY` (the default) only about the vertical axis,
// so it stays upright. With no direction to look along (the camera straight
// above with `_lockY`, or at the object's own position) the rotation is
// left as it was.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace gameplay {

class FaceCamera : public engine::Component {
 public:
  bool _lockY = true;

  FaceCamera() = default;
  FaceCamera(const FaceCamera& other) : Component(other), _lockY(other._lockY) {}

  void FaceTarget(bool lockY);

  void Awake() override;
  void LateUpdate() override { FaceTarget(_lockY); }

  // After the other late updates.
  static constexpr int kExecutionOrder = 1000;

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace gameplay
