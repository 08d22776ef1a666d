#pragma once
// What follows the climb fall: the wind loop from the start of the fall to
// the impact sound on landing (ClimbFallSounds), and trails emitting for the
// same stretch (ClimbFallTrails). Both wire themselves when they awake.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/trail_renderer.h"
#include "idle/climb/climb_fall_state.h"

namespace idle {

class ClimbFallSounds : public engine::Component {
 public:
  static constexpr float kWindVolume = 2.0f;
  static constexpr float kImpactVolume = 1.0f;

  engine::Ref<ClimbFallState> m_fallState;

  void Awake() override;

 private:
  engine::ConnectionSet connections_;
};

class ClimbFallTrails : public engine::Component {
 public:
  std::vector<engine::Ref<engine::TrailRenderer>> m_trailRenderers;
  engine::Ref<ClimbFallState> m_climbFallScript;

  void Awake() override;

 private:
  void SetEmitting(bool on);

  engine::ConnectionSet connections_;
};

}  // namespace idle
