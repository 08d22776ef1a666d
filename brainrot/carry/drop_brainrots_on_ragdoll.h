#pragma once
// A slapped character loses the stack it carries: when its ragdoll state
// reports true, the carrier drops the stack (if it carries one).

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/slap/ragdoll_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace brainrot {

class DropBrainrotsOnRagdoll : public engine::Component {
 public:
  engine::Ref<RagdollState> m_ragdoll;
  engine::Ref<BrainrotCarrier> m_interactUser;

  void Awake() override;

 private:
  engine::ScopedConnection connection_;
};

}  // namespace brainrot
