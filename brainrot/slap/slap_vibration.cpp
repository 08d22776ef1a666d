/*
 * Connects the slap event of a Slappable to the device's vibration.
 */
#include "brainrot/slap/slap_vibration.h"

#include "brainrot/slap/slappable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/settings/vibration.h"

namespace brainrot {

void SlapVibration::Start() {
  auto* slappable = gameObject().GetComponent<Slappable>();
  if (!slappable) {
    engine::Log::Error(name(), "slap vibration needs a Slappable on its object");
    return;
  }
  // Listens to the event rather than the contact, so a slap stopped by the shield does not
  // vibrate.
  connection_ = slappable->OnAttempSlapped.Connect(
      [](engine::Vec3) { frame::Vibration::Vibrate(kVibrateMilliseconds); });
}

}  // namespace brainrot
