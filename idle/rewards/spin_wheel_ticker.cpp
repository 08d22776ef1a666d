/*
 * Follows one wheel item at a time by world position: StartTicking picks it, and Update waits
 * until it lies left of the pointer, then knocks and moves on to the next. The component's enabled
 * flag is the running state.
 */
#include "idle/rewards/spin_wheel_ticker.h"

#include <cstddef>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tweens.h"

namespace idle {

void SpinWheelTicker::Awake() { SetEnabled(false); }

engine::Transform* SpinWheelTicker::Pointer() {
  engine::GameObject* pointer = m_thisTransform.Get();
  return pointer ? &pointer->transform() : &transform();
}

void SpinWheelTicker::StartTicking() {
  SetEnabled(true);
  const float x = Pointer()->position().x;
  m_currentIndx = -1;
  float bestY = 0.0f;
  for (std::size_t i = 0; i < m_tfs.size(); ++i) {
    const engine::GameObject* item = m_tfs[i].Get();
    if (!item) continue;
    const glm::vec3 p = item->transform().position();
    if (p.x < x) continue;
    // On equal heights the lower index wins. With no item to the right the index stays -1 and
    // Update does nothing.
    if (m_currentIndx < 0 || p.y > bestY) {
      m_currentIndx = static_cast<int>(i);
      bestY = p.y;
    }
  }
}

void SpinWheelTicker::Update() {
  if (m_currentIndx < 0 || m_tfs.empty()) return;
  const engine::GameObject* item = m_tfs[static_cast<std::size_t>(m_currentIndx)].Get();
  engine::Transform* pointer = Pointer();
  if (!item || item->transform().position().x >= pointer->position().x) return;
  // Wraps around: of eight items, 7 is followed by 0. m_tfs must therefore list the items in the
  // order they pass.
  m_currentIndx = (m_currentIndx + 1) % static_cast<int>(m_tfs.size());
  ++ticks_;
  tween_.Kill();
  const engine::Ref<engine::GameObject> ref(&pointer->gameObject());
  tween_ = engine::tween::Value(kKnockFrom, kKnockTo, kKnockSeconds, [ref](const float& z) {
    if (engine::GameObject* go = ref.Get()) {
      go->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, z))));
    }
  });
}

void SpinWheelTicker::StopTicking() {
  SetEnabled(false);
  tween_.Kill();
}

void SpinWheelTicker::OnDestroy() { tween_.Kill(); }

}  // namespace idle
