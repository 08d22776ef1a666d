#pragma once
// Drives the camera on its object from the live virtual camera, once a frame
// after every LateUpdate. When the live camera changes the brain blends with
// the default blend: position and rotation move from the outgoing camera
// (which keeps updating during the blend) to the incoming one by the blend
// curve; a change during a blend starts from the pose shown at that moment.
// The first live camera, and a Cut blend, switch at once. With no virtual
// camera enabled the camera keeps its own pose.

#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class VirtualCameraBase;

class CameraBrain : public Component {
 public:
  CameraBlendDefinition& defaultBlend() { return defaultBlend_; }
  const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }

  VirtualCameraBase* activeVirtualCamera() const { return live_.Get(); }
  bool isBlending() const { return blending_; }
  // The outgoing camera of the running blend (nullptr when the blend starts
  // from a frozen pose, or none runs).
  VirtualCameraBase* blendFrom() const { return blending_ ? from_.Get() : nullptr; }
  // Weight of the incoming camera in the running blend (1 when none runs).
  float blendWeight() const { return blending_ ? weight_ : 1.0f; }
  const CameraState& outputState() const { return output_; }

  // One step of the brain; the camera system calls it every frame.
  void ManualUpdate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const CameraState& state);

  CameraBlendDefinition defaultBlend_;
  Ref<VirtualCameraBase> live_;
  Ref<VirtualCameraBase> from_;
  CameraState fromSnapshot_;
  CameraBlendDefinition blend_;
  bool blending_ = false;
  float elapsed_ = 0.0f;
  float weight_ = 1.0f;
  CameraState output_;
};

}  // namespace engine
