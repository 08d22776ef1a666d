/*
 * Subscribes in Awake, so a ragdoll assigned later goes unheard; the carrier is looked up at each
 * report.
 */
#include "brainrot/carry/drop_brainrots_on_ragdoll.h"

namespace brainrot {

void DropBrainrotsOnRagdoll::Awake() {
  RagdollState* ragdoll = m_ragdoll.Get();
  if (!ragdoll) return;
  connection_ = ragdoll->OnRagdollChanged.Connect([this](bool on) {
    if (BrainrotCarrier* user = m_interactUser.Get(); on && user) user->DropStackIfCarrying();
  });
}

}  // namespace brainrot
