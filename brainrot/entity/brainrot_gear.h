#pragma once
// The pickable side of a pooled brainrot: a gear with an interactable. While
// its brainrot is paused (carried in a stack) it cannot be interacted with.
// Taking it (the interaction's action) is the carriers' work.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/interact/event_interact.h"
#include "template/gear/gear.h"

namespace brainrot {

class Brainrot;

class BrainrotGear : public tmpl::Gear {
 public:
  engine::Ref<Brainrot> m_brainrot;
  engine::Ref<gameplay::EventInteract> m_interact;  // its ads flag marks a paid pickup
  engine::Event<Brainrot&> OnBrainrotTaken;

  void Awake() override;

  // Registers with or leaves the proximity service and sets the
  // interactable's can-interact flag and enabled state.
  void SetInteractable(bool flag);

  Brainrot* brainrot() const { return m_brainrot.Get(); }

 private:
  engine::ScopedConnection pause_;
};

}  // namespace brainrot
