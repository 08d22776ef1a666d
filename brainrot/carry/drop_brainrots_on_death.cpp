/*
 * Subscribes in Awake, so m_death must be set by then; reports of false leave the stack alone.
 */
#include "brainrot/carry/drop_brainrots_on_death.h"

namespace brainrot {

void DropBrainrotsOnDeath::Awake() {
  tmpl::ParkourDeathState* death = m_death.Get();
  if (!death) return;
  connection_ = death->OnDeadChanged.Connect([this](bool dead) {
    if (BrainrotCarrier* user = m_interactUser.Get(); dead && user) user->DropStackIfCarrying();
  });
}

}  // namespace brainrot
