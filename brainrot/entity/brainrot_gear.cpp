#include "brainrot/entity/brainrot_gear.h"

#include "brainrot/entity/brainrot.h"

namespace brainrot {

void BrainrotGear::Awake() {
  if (Brainrot* b = m_brainrot.Get()) {
    b->m_interactComponent = engine::Ref<BrainrotGear>(this);
    pause_ = b->RequestPause.Connect([this](Brainrot&, bool paused) { SetInteractable(!paused); });
  }
}

void BrainrotGear::SetInteractable(bool flag) {
  gameplay::EventInteract* interact = m_interact.Get();
  if (!interact) return;
  if (flag) {
    interact->AddDistance();
  } else {
    interact->RemoveDistance();
  }
  interact->SetCanInteract(flag);
  interact->SetEnabled(flag);
}

}  // namespace brainrot
