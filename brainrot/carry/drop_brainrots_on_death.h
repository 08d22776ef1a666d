#pragma once
// A character that dies loses the stack it carries: when its death state
// reports true, the carrier drops the stack (if it carries one).

#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/parkour/parkour_death_state.h"

namespace brainrot {

class DropBrainrotsOnDeath : public engine::Component {
 public:
  engine::Ref<tmpl::ParkourDeathState> m_death;
  engine::Ref<BrainrotCarrier> m_interactUser;

  void Awake() override;

 private:
  engine::ScopedConnection connection_;
};

}  // namespace brainrot
