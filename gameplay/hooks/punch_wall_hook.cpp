/*
 * Stores body-part strengths after a range check and registers the reset that returns the run's
 * values to their defaults.
 */
#include "gameplay/hooks/punch_wall_hook.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"

namespace gameplay {
namespace {
const engine::RunStaticsReset kRunReset{"PunchWallHook", &PunchWallHook::ResetStatics};
}  // namespace

void PunchWallHook::SetBodyPartStrength(int id, double strength) {
  // Must precede the cast, which would turn a negative id into a huge index.
  if (!IsBodyPart(id)) {
    engine::Log::Warning("PunchWallHook", "body part {} is not one of 0..2; strength not kept", id);
    return;
  }
  strength_[static_cast<std::size_t>(id)] = strength;
}

void PunchWallHook::ResetStatics() {
  wallMultiplier_ = 1.0;
  ascendLevel_ = 0;
  strength_ = {};
}

}  // namespace gameplay
