/*
 * Registers the reset of the shared format states for a new run and gives the text of a status,
 * with "unknown" for a value outside the table.
 */
#include "frame/ads/ads_format_state.h"

#include "engine/core/run_statics.h"

#include <array>

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"AdsFormatState", &AdsFormatState::ResetFormatStates};
}  // namespace

std::string_view StatusName(ads_status status) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "loading", "loaded", "load_failed", "showing", "show_fail", "hide", "not_ready"};
  const auto i = static_cast<std::size_t>(status);
  return i < kNames.size() ? kNames[i] : std::string_view("unknown");
}

}  // namespace frame
