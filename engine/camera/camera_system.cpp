/*
 * Keeps three lists of weak references, to cameras, virtual cameras and brains, which their owners
 * join and leave through the Add and Remove methods. Once a frame, after late update, a hook steps
 * the brains. HighestPriorityCamera and IsLive answer questions from those lists on demand,
 * without caching a result.
 */
#include "engine/camera/camera_system.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/screen_pick.h"
#include "engine/camera/virtual_camera_base.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  // Adding twice keeps the first entry, so the item's place in the order does not change.
  for (const auto& r : list) {
    if (r.Get() == &item) return;
  }
  list.emplace_back(&item);
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
  // Also sweeps out references whose object is gone; until then the readers have to skip them.
  std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || !r; });
}

template <typename T>
std::vector<T*> Alive(const std::vector<Ref<T>>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  for (const auto& r : list) {
    if (T* t = r.Get()) out.push_back(t);
  }
  return out;
}

}  // namespace

CameraSystem::CameraSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddHook(FramePhase::AfterLateUpdate, [this] { UpdateBrains(); });
}

CameraSystem::~CameraSystem() {
  // The hook's lambda captures this, so it must not outlive the system.
  runtime_.RemoveHook(hook_);
}

void CameraSystem::AddCamera(Camera& camera) {
  AddOnce(cameras_, camera);
  InstallPickRay();
}

void CameraSystem::InstallPickRay() {
  if (pickRayInstalled_) return;
  PhysicsWorld* world = runtime_.FindService<PhysicsWorld>();
  // The flag stays false while there is no physics world, so the next call tries again.
  if (!world) return;
  world->SetScreenRayProvider([](const Vec2& screenPoint, Ray& ray) {
    const std::optional<Ray> pick = ScreenPointToPickRay(screenPoint);
    // Without a main camera the caller's ray is left untouched and the provider returns false.
    if (pick) ray = *pick;
    return pick.has_value();
  });
  pickRayInstalled_ = true;
}
void CameraSystem::RemoveCamera(Camera& camera) {
  RemoveItem(cameras_, camera);
}

Camera* CameraSystem::MainCamera() const {
  for (const auto& r : cameras_) {
    Camera* c = r.Get();
    if (c && c->gameObject().CompareTag(kMainCameraTag)) return c;
  }
  return nullptr;
}

std::vector<Camera*> CameraSystem::cameras() const {
  return Alive(cameras_);
}

void CameraSystem::AddVirtualCamera(VirtualCameraBase& vcam) {
  AddOnce(vcams_, vcam);
  // Runs even if the camera was already listed, so each add makes it the newest for priority ties.
  vcam.activationOrder_ = nextActivation_++;
}

void CameraSystem::RemoveVirtualCamera(VirtualCameraBase& vcam) {
  RemoveItem(vcams_, vcam);
}

VirtualCameraBase* CameraSystem::HighestPriorityCamera() const {
  VirtualCameraBase* best = nullptr;
  for (const auto& r : vcams_) {
    VirtualCameraBase* v = r.Get();
    if (!v) continue;
    // With priorities 10, 10 and 5 activated in that order, the second wins: equal priority, later
    // activation.
    if (!best || v->priority() > best->priority() ||
        (v->priority() == best->priority() && v->activationOrder() > best->activationOrder())) {
      best = v;
    }
  }
  return best;
}

std::vector<VirtualCameraBase*> CameraSystem::virtualCameras() const {
  return Alive(vcams_);
}

bool CameraSystem::IsLive(const VirtualCameraBase& vcam) const {
  for (const auto& r : brains_) {
    const CameraBrain* b = r.Get();
    // During a blend the outgoing camera counts as live too.
    if (b && (b->activeVirtualCamera() == &vcam || b->blendFrom() == &vcam)) return true;
  }
  return false;
}

void CameraSystem::AddBrain(CameraBrain& brain) {
  AddOnce(brains_, brain);
}
void CameraSystem::RemoveBrain(CameraBrain& brain) {
  RemoveItem(brains_, brain);
}

void CameraSystem::UpdateBrains() {
  InstallPickRay();
  const float dt = Time::deltaTime();
  // Loops over a copy, so a brain that is added or removed during a step cannot invalidate the
  // iteration. IsAlive is tested at each turn because the copy was made before the earlier brains
  // ran.
  for (CameraBrain* brain : Alive(brains_)) {
    if (brain->IsAlive()) brain->ManualUpdate(dt);
  }
}

}  // namespace engine
