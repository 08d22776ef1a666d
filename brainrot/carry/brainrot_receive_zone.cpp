/*
 * Finds the carrier behind a tagged collider and has its stack received; the collider's tag, not
 * the carrier's UserId, decides who counts as the player.
 */
#include "brainrot/carry/brainrot_receive_zone.h"

#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/settings/vibration.h"

namespace brainrot {

void BrainrotReceiveZone::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  const bool player = go.CompareTag(frame::GameConstants::PlayerTag);
  if (!player && !go.CompareTag(kBotTag)) return;
  BrainrotCarrier* carrier = go.GetComponentInParent<BrainrotCarrier>();
  // The carrier may also sit below the collider's object.
  if (!carrier) carrier = go.GetComponentInChildren<BrainrotCarrier>();
  if (!carrier) return;
  // Tested before ReceiveUser, since receiving empties the stack and the count would then be 0.
  if (player && carrier->StackCount() > 0) {
    if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) {
      particles->PlayConfetti();
      frame::Vibration::Vibrate(kVibrationMs);
    }
  }
  ReceiveUser(*carrier, player);
}

void BrainrotReceiveZone::ReceiveUser(BrainrotCarrier& user, bool /*isPlayer*/) { user.ReceiveAllStacked(); }

}  // namespace brainrot
