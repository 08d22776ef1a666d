/*
 * Each reason is one bit of a shared mask, and time runs again when a release empties it.
 */
#include "frame/util/time_freeze.h"

#include "engine/core/run_statics.h"
#include "engine/core/time.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"TimeFreeze", &TimeFreeze::Clear};
}  // namespace

void TimeFreeze::Freeze(FreezeReason reason) {
  held_ |= Bit(reason);
  engine::Time::SetTimeScale(0.0f);
}

void TimeFreeze::Release(FreezeReason reason) {
  // Without this, a stray release with nothing held would set the scale to 1.
  if (!IsHeld(reason)) return;
  held_ &= ~Bit(reason);
  if (held_ == 0) engine::Time::SetTimeScale(1.0f);
}

}  // namespace frame
