/*
 * Follows the highest-priority virtual camera and writes its state to this object's transform and
 * Camera. ManualUpdate first settles which camera is live and whether a blend starts, then updates
 * the cameras, mixes their states and passes the result to Apply.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera_base.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

void CameraBrain::ManualUpdate(float deltaTime) {
  CameraSystem& system = gameObject().runtime().Service<CameraSystem>();
  VirtualCameraBase* next = system.HighestPriorityCamera();
  VirtualCameraBase* current = live_.Get();

  if (next != current) {
    if (next && current && !defaultBlend_.isCut()) {
      if (blending_) {
        // Mid-blend the shown pose belongs to no single camera, so the last output is frozen as
        // the start.
        from_.Reset();
        fromSnapshot_ = output_;
      } else {
        from_ = Ref<VirtualCameraBase>(current);
        fromSnapshot_ = current->state();
      }
      // A copy, so that editing the default blend leaves the running one alone.
      blend_ = defaultBlend_;
      blending_ = true;
      elapsed_ = 0.0f;
    } else {
      blending_ = false;
      from_.Reset();
    }
    if (next && next != from_.Get()) next->InvalidateState();
    live_ = Ref<VirtualCameraBase>(next);
  } else if (blending_) {
    elapsed_ += deltaTime;
  }

  if (!next) {
    blending_ = false;
    from_.Reset();
    return;
  }

  next->UpdateCameraState(deltaTime);
  CameraState shown = next->state();
  // Tested before the division below; isCut has already ruled out blends whose time is not above
  // zero. A new blend has elapsed 0, so its first frame still shows the outgoing pose.
  if (blending_ && elapsed_ >= blend_.time) {
    blending_ = false;
    from_.Reset();
  }
  if (blending_) {
    if (VirtualCameraBase* outgoing = from_.Get()) {
      if (outgoing->isActiveAndEnabled()) outgoing->UpdateCameraState(deltaTime);
      // Kept, so that an outgoing camera destroyed mid-blend stays where it was.
      fromSnapshot_ = outgoing->state();
    }
    weight_ = blend_.Evaluate(elapsed_ / blend_.time);
    shown = Lerp(fromSnapshot_, shown, weight_);
  }
  Apply(shown);
}

void CameraBrain::Apply(const CameraState& state) {
  output_ = state;
  transform().SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = gameObject().GetComponent<Camera>()) camera->SetLens(state.lens);
}

void CameraBrain::OnEnable() {
  gameObject().runtime().Service<CameraSystem>().AddBrain(*this);
}

void CameraBrain::OnDisable() {
  if (auto* system = gameObject().runtime().FindService<CameraSystem>()) system->RemoveBrain(*this);
}

}  // namespace engine
