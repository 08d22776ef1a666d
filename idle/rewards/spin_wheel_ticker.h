#pragma once
// The lucky spin wheel's pointer: while ticking, each wheel item passing
// left of the pointer knocks it (its local z rotation tweens from 152.84 to
// 180 degrees in 0.2 s). Pays per frame only while ticking.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace idle {

class SpinWheelTicker : public engine::Component {
 public:
  static constexpr float kKnockFrom = 152.84f;  // degrees
  static constexpr float kKnockTo = 180.0f;
  static constexpr float kKnockSeconds = 0.2f;

  // Scene data.
  std::vector<engine::Ref<engine::GameObject>> m_tfs;  // the wheel's items
  engine::Ref<engine::GameObject> m_thisTransform;     // the pointer; none: this object

  int m_currentIndx = -1;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Starts with the item at or right of the pointer that stands highest.
  void StartTicking();
  void StopTicking();

  int tickCount() const { return ticks_; }

 private:
  engine::Transform* Pointer();

  engine::Tween tween_;
  int ticks_ = 0;
};

}  // namespace idle
