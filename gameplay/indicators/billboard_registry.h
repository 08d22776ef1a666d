#pragma once
// Turns every registered world label parallel to the screen once a frame,
// after the cameras have moved: rotation = look rotation with forward = the
// negated forward of the main camera and up = the camera's up (labels are
// not turned toward the camera's position). Destroyed labels drop out;
// without a main camera the step does nothing.
//
//   BillboardRegistry::RegisterLabel(label.transform());   // on enable
//   BillboardRegistry::UnregisterLabel(label.transform()); // on disable

#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

class BillboardRegistry : public engine::SingletonComponent<BillboardRegistry> {
 public:
  BillboardRegistry() = default;
  // A copy starts empty, with no frame hook of its own yet.
  BillboardRegistry(const BillboardRegistry& other) : SingletonComponent(other) {}

  // Adds the label unless it is there already.
  void Register(engine::Transform& label);
  // Removes it when present.
  void Unregister(engine::Transform& label);
  // On the instance, or on a registry found in the scene; nothing without one.
  static void RegisterLabel(engine::Transform& label);
  static void UnregisterLabel(engine::Transform& label);

  std::size_t count() const { return m_objects.size(); }
  bool Contains(const engine::Transform& label) const;

  // One billboard step (run every frame after the cameras).
  void Step();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnSingletonAwake() override;

 private:
  static BillboardRegistry* Find();

  std::vector<engine::Ref<engine::GameObject>> m_objects;
  engine::Ref<engine::Camera> m_camera;
  engine::Runtime::HookId hook_ = 0;
};

}  // namespace gameplay
