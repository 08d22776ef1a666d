#pragma once
// Freezes game time for as long as any reason holds it: the consent form,
// the force-update popup and the no-internet popup each hold their own
// reason, so one of them ending never unfreezes a game another still holds.
// The time scale is 0 while any reason is held and 1 once the last one is
// released.
//
//   TimeFreeze::Freeze(FreezeReason::NoInternet);
//   ...
//   TimeFreeze::Release(FreezeReason::NoInternet);
//
// Main thread only.

#include <cstdint>

namespace frame {

enum class FreezeReason : std::uint8_t { ConsentForm, ForceUpdate, NoInternet };

class TimeFreeze {
 public:
  // Holding a reason twice holds it once.
  static void Freeze(FreezeReason reason);
  // Releasing a reason that is not held does nothing.
  static void Release(FreezeReason reason);
  static bool IsFrozen() { return held_ != 0; }
  static bool IsHeld(FreezeReason reason) { return (held_ & Bit(reason)) != 0; }
  // Drops every reason without touching the time scale (a new run).
  static void Clear() { held_ = 0; }

 private:
  static constexpr std::uint32_t Bit(FreezeReason reason) {
    return 1u << static_cast<std::uint32_t>(reason);
  }
  static inline std::uint32_t held_ = 0;
};

}  // namespace frame
