#pragma once
// Why a character died, as the trace names it:
//   kill      touched an object with its kill tag
//   instant   touched an object with the instant-death tag
//   fall      fell faster than the fall-death speed
//   stuck     tried to move without getting anywhere for too long
//   other     killed by game code

#include <string_view>

namespace tmpl {

enum class DeathCause { Kill, InstantDeath, Fall, Stuck, Other };

constexpr std::string_view DeathCauseName(DeathCause cause) {
  switch (cause) {
    case DeathCause::Kill:
      return "kill";
    case DeathCause::InstantDeath:
      return "instant";
    case DeathCause::Fall:
      return "fall";
    case DeathCause::Stuck:
      return "stuck";
    case DeathCause::Other:
      break;
  }
  return "other";
}

}  // namespace tmpl
