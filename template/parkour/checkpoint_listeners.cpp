/*
 * Gives feedback on the player's progress: a vibration with confetti, and an arrow over the next
 * checkpoint. Both components look for an ICheckpointNotifier on their own object in Start and
 * stay idle without one.
 */
#include "template/parkour/checkpoint_listeners.h"

#include "frame/effects/particle_manager.h"
#include "frame/settings/vibration.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace tmpl {

void CheckpointVibrateAction::Start() {
  auto* notifier = gameObject().GetComponent<ICheckpointNotifier>();
  if (!notifier) return;
  connection_ = notifier->PlayerCheckpointReached().Connect([] {
    frame::Vibration::Vibrate(kVibrateMilliseconds);
    if (auto* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  });
}

void CheckpointArrowAction::Start() {
  auto* notifier = gameObject().GetComponent<ICheckpointNotifier>();
  if (!notifier) return;
  connection_ = notifier->CheckpointChanged().Connect([this] { Place(); });
  // A CheckpointChanged raised before this Start ran was not heard, so the arrow is placed once by
  // hand.
  Place();
}

void CheckpointArrowAction::Place() {
  engine::GameObject* arrow = Arrow.Get();
  auto* notifier = gameObject().GetComponent<ICheckpointNotifier>();
  if (!arrow || !notifier) return;
  const CheckpointInfo* next = notifier->NextCheckpointInfo();
  engine::GameObject* checkpoint = next ? next->checkpoint.Get() : nullptr;
  // Hidden both when there is no next record and when the record's checkpoint object is gone.
  arrow->SetActive(checkpoint != nullptr);
  if (checkpoint) {
    arrow->transform().SetPosition(checkpoint->transform().position() +
                                   engine::Vec3(0.0f, kHeight, 0.0f));
  }
}

}  // namespace tmpl
