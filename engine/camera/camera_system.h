#pragma once
// The runtime's cameras: enabled rendering cameras (for Camera::Main),
// enabled virtual cameras (for the brains' choice of the live one) and the
// brains, which it steps once a frame in the AfterLateUpdate hook. It also
// gives the physics world the main camera's screen rays for picking, as
// soon as both exist (checked when a camera is enabled and every frame).

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCameraBase;

class CameraSystem : public RuntimeService {
 public:
  explicit CameraSystem(Runtime& runtime);
  ~CameraSystem() override;

  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  // The first enabled camera on an object tagged "MainCamera".
  Camera* MainCamera() const;
  // Enabled cameras in the order they were enabled.
  std::vector<Camera*> cameras() const;

  void AddVirtualCamera(VirtualCameraBase& vcam);
  void RemoveVirtualCamera(VirtualCameraBase& vcam);
  // Highest priority; on a tie, the one enabled last. nullptr when none.
  VirtualCameraBase* HighestPriorityCamera() const;
  std::vector<VirtualCameraBase*> virtualCameras() const;
  bool IsLive(const VirtualCameraBase& vcam) const;

  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);

  // Steps every brain with the frame time. Runs in AfterLateUpdate.
  void UpdateBrains();

 private:
  void InstallPickRay();

  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<VirtualCameraBase>> vcams_;
  std::vector<Ref<CameraBrain>> brains_;
  std::uint64_t nextActivation_ = 1;
  bool pickRayInstalled_ = false;
};

}  // namespace engine
