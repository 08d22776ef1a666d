/*
 * Gives each wave kind its enumerator name for log and trace lines; a new kind needs its own case
 * or reads as unknown.
 */
#include "games/tsunami/gts_tsunami_type.h"

namespace tsunami {

std::string_view ToString(GTS_TsunamiType type) {
  switch (type) {
    case GTS_TsunamiType::_fast: return "_fast";
    case GTS_TsunamiType::_normal: return "_normal";
    case GTS_TsunamiType::_normal2: return "_normal2";
    case GTS_TsunamiType::_veryFast: return "_veryFast";
    case GTS_TsunamiType::_verySlow: return "_verySlow";
  }
  return "unknown";
}

}  // namespace tsunami
