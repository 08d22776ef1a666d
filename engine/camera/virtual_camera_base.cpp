/*
 * Drives one virtual camera's update: the subclass computes a raw pose, the lens is attached, and
 * noise and then extensions are applied to a separate copy. Enabling and disabling register the
 * camera with the CameraSystem, which chooses among the registered ones.
 */
#include "engine/camera/virtual_camera_base.h"

#include "engine/camera/camera_system.h"
#include "engine/core/runtime.h"

namespace engine {

Transform* VirtualCameraBase::follow() const {
  GameObject* go = follow_.Get();
  return go ? &go->transform() : nullptr;
}

void VirtualCameraBase::SetFollow(Transform* target) {
  follow_ = target ? Ref<GameObject>(&target->gameObject()) : Ref<GameObject>();
}

Transform* VirtualCameraBase::lookAt() const {
  GameObject* go = lookAt_.Get();
  return go ? &go->transform() : nullptr;
}

void VirtualCameraBase::SetLookAt(Transform* target) {
  lookAt_ = target ? Ref<GameObject>(&target->gameObject()) : Ref<GameObject>();
}

bool VirtualCameraBase::isLive() const {
  auto* system = gameObject().runtime().FindService<CameraSystem>();
  return system && system->IsLive(*this);
}

void VirtualCameraBase::UpdateCameraState(float deltaTime) {
  rawState_ = ComputeRawState(deltaTime);
  rawState_.lens = lens_;
  // Stores the pose without noise, because subclasses may start from this transform next frame and
  // the shake would otherwise add up.
  transform().SetPositionAndRotation(rawState_.position, rawState_.rotation);
  // Set only after ComputeRawState, so the first computation still sees no previous frame.
  previousStateValid_ = true;

  state_ = rawState_;
  const CameraNoise noise = currentNoise();
  // Accumulating scaled time keeps the shake continuous: doubling the gain after 100 seconds
  // speeds it up from there instead of jumping to 200.
  noiseTime_ += deltaTime * noise.frequencyGain;
  state_.rotation = state_.rotation * NoiseRotation(noise.amplitudeGain, noiseTime_);

  std::vector<CameraExtension*> extensions;
  gameObject().GetComponents(extensions);
  for (CameraExtension* e : extensions) {
    // CameraExtension is not a Component itself, hence the cross-cast to find out whether it is
    // disabled.
    if (auto* c = dynamic_cast<Component*>(e); c && !c->isActiveAndEnabled()) continue;
    e->PostProcess(*this, state_, deltaTime);
  }
}

void VirtualCameraBase::OnEnable() {
  gameObject().runtime().Service<CameraSystem>().AddVirtualCamera(*this);
}

void VirtualCameraBase::OnDisable() {
  if (auto* system = gameObject().runtime().FindService<CameraSystem>()) {
    system->RemoveVirtualCamera(*this);
  }
  previousStateValid_ = false;
}

}  // namespace engine
