/*
 * Moves the follow camera's distance whenever the climb state reports a change, replacing the
 * running tween each time.
 */
#include "idle/climb/cam_fov_swapper.h"

#include "engine/camera/camera_tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

void CamFOVSwapper::Awake() {
  engine::VirtualCamera* cam = m_cam.Get();
  StaminaClimbState* climb = m_climbState.Get();
  if (!cam || !climb) {
    engine::Log::Error(name(), "camera swapper needs the climb state and a follow camera");
    return;
  }
  // Taken before this component has started a tween, so it is the resting distance to return to.
  startDistance_ = cam->framing().cameraDistance;
  connections_.Connect(climb->OnStateChanged(), [this](bool climbing) { OnClimbChanged(climbing); });
}

void CamFOVSwapper::OnClimbChanged(bool climbing) {
  tween_.Kill();
  engine::VirtualCamera* cam = m_cam.Get();
  if (!cam) return;
  // Despite its name, m_newFOV goes in as a distance.
  tween_ = engine::tween::CameraDistance(*cam, climbing ? m_newFOV : startDistance_, kTweenSeconds);
  tween_.SetLink(cam->gameObject());
}

}  // namespace idle
