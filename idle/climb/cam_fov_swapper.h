#pragma once
// Pulls the follow camera back while the player climbs: entering the climb
// tweens the camera's framing distance to m_newFOV over 1 s, leaving it
// tweens back to the distance the camera had when this component awoke. A
// new change cancels the running tween; the tween ends with the camera.

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "idle/climb/stamina_climb_state.h"

namespace idle {

class CamFOVSwapper : public engine::Component {
 public:
  static constexpr float kTweenSeconds = 1.0f;

  engine::Ref<StaminaClimbState> m_climbState;
  engine::Ref<engine::VirtualCamera> m_cam;
  // The framing distance while climbing.
  float m_newFOV = 20.0f;

  void Awake() override;

  float startDistance() const { return startDistance_; }

 private:
  void OnClimbChanged(bool climbing);

  float startDistance_ = 0.0f;
  engine::Tween tween_;
  engine::ConnectionSet connections_;
};

}  // namespace idle
