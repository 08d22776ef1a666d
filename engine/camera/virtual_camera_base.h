#pragma once
// Base of the virtual cameras. A virtual camera is a wish for where the
// rendering camera should be; the camera brain picks the live one (highest
// priority among enabled ones on active objects; on a tie the one enabled
// last) and moves the camera to it, blending when the live camera changes.
//
// Each frame the brain updates the live camera (and the one it blends
// from): the subclass computes a pose, which is written to the virtual
// camera's own transform; then its noise and the extensions on its object
// (an impulse listener) add their offsets to the state the camera gets.

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class VirtualCameraBase;

// Post-processing of a virtual camera's state (shake, impulses); a
// component on the virtual camera's object.
class CameraExtension {
 public:
  virtual ~CameraExtension() = default;
  virtual void PostProcess(VirtualCameraBase& vcam, CameraState& state, float deltaTime) = 0;
};

class VirtualCameraBase : public Component {
 public:
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  Transform* follow() const;
  void SetFollow(Transform* target);
  Transform* lookAt() const;
  void SetLookAt(Transform* target);

  CameraLens& lens() { return lens_; }
  const CameraLens& lens() const { return lens_; }

  // The state after the last update, with noise and extensions.
  const CameraState& state() const { return state_; }
  // True while a brain shows or blends from this camera.
  bool isLive() const;
  // Order in which virtual cameras were enabled (ties of priority).
  std::uint64_t activationOrder() const { return activationOrder_; }

  // Computes the state for this frame. Called by the brain.
  void UpdateCameraState(float deltaTime);
  // Forgets the previous frame (damping and noise restart), for a camera
  // that becomes live again after a pause.
  void InvalidateState() { previousStateValid_ = false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The pose for this frame, before noise and extensions.
  virtual CameraState ComputeRawState(float deltaTime) = 0;
  virtual CameraNoise currentNoise() const { return {}; }
  bool previousStateValid() const { return previousStateValid_; }
  const CameraState& rawState() const { return rawState_; }

 private:
  friend class CameraSystem;

  int priority_ = 10;
  Ref<GameObject> follow_;
  Ref<GameObject> lookAt_;
  CameraLens lens_;
  CameraState rawState_;
  CameraState state_;
  float noiseTime_ = 0.0f;
  bool previousStateValid_ = false;
  std::uint64_t activationOrder_ = 0;
};

}  // namespace engine
