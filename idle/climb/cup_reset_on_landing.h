#pragma once
// Brings the cup on this object back whenever the climb fall lands.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "idle/climb/climb_cup.h"
#include "idle/climb/climb_fall_state.h"

namespace idle {

class CupResetOnLanding : public engine::Component {
 public:
  engine::Ref<ClimbFallState> m_fallState;

  void Awake() override;

 private:
  engine::ScopedConnection landed_;
};

}  // namespace idle
