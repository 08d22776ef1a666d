/*
 * Holds weak references to label objects and gives them all one shared rotation from a frame hook
 * that runs after the late updates. Labels come and go through the static calls, which find the
 * registry first and do nothing without one. Enabling adds the hook and disabling removes it.
 */
#include "gameplay/indicators/billboard_registry.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace gameplay {

void BillboardRegistry::OnSingletonAwake() { m_camera = engine::Ref<engine::Camera>(engine::Camera::Main()); }

void BillboardRegistry::OnEnable() {
  // A duplicate registry never steps, and a hook id already held is not overwritten, since its
  // hook could then no longer be removed.
  if (isDuplicate() || hook_ != 0) return;
  hook_ = gameObject().runtime().AddHook(engine::FramePhase::AfterLateUpdate, [this] { Step(); });
}

void BillboardRegistry::OnDisable() {
  if (hook_ == 0) return;
  gameObject().runtime().RemoveHook(hook_);
  // Zero means no hook, which lets the next OnEnable add one again.
  hook_ = 0;
}

bool BillboardRegistry::Contains(const engine::Transform& label) const {
  return std::any_of(m_objects.begin(), m_objects.end(), [&label](const engine::Ref<engine::GameObject>& r) {
    return r.Get() == &label.gameObject();
  });
}

void BillboardRegistry::Register(engine::Transform& label) {
  if (!Contains(label)) m_objects.emplace_back(&label.gameObject());
}

void BillboardRegistry::Unregister(engine::Transform& label) {
  auto it = std::find_if(m_objects.begin(), m_objects.end(), [&label](const engine::Ref<engine::GameObject>& r) {
    return r.Get() == &label.gameObject();
  });
  if (it != m_objects.end()) m_objects.erase(it);
}

BillboardRegistry* BillboardRegistry::Find() {
  if (BillboardRegistry* registry = Instance()) return registry;
  // A label may register before the instance is set; the scene search then still finds the
  // registry.
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime ? runtime->FindObjectOfType<BillboardRegistry>() : nullptr;
}

void BillboardRegistry::RegisterLabel(engine::Transform& label) {
  if (BillboardRegistry* registry = Find()) registry->Register(label);
}

void BillboardRegistry::UnregisterLabel(engine::Transform& label) {
  if (BillboardRegistry* registry = Find()) registry->Unregister(label);
}

void BillboardRegistry::Step() {
  // Looks the main camera up again when there was none at awake or the held one has been
  // destroyed.
  if (!m_camera) m_camera = engine::Ref<engine::Camera>(engine::Camera::Main());
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  const engine::Transform& view = camera->transform();
  // A camera looking along +z gives every label a forward of -z, wherever the label stands.
  const engine::Quat facing = engine::LookRotation(-view.forward(), view.up());
  // Destroyed labels must go before the loop, which dereferences each reference untested.
  std::erase_if(m_objects, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  for (const engine::Ref<engine::GameObject>& label : m_objects) {
    label->transform().SetRotation(facing);
  }
}

}  // namespace gameplay
