/*
 * Maps an advertisement event to its analytics name through a table indexed by the enumerator's
 * value.
 */
#include "frame/ads/ad_event_names.h"

#include <array>

namespace frame {
namespace {

// Must follow the order of AdEvent. A missing name would still compile and leave an empty view at
// the end.
constexpr std::array<std::string_view, kAdEventCount> kEventNames = {
    "ads_aoa_show_success",   "ads_mrec_show_success",
    "ads_inters_call_show",   "ads_inters_passed_capping_time",
    "ads_inters_load_fail",   "ads_inters_available",
    "ads_inters_show_fail",   "ads_inters_fullscreen_fail",
    "ads_inters_displayed",   "ads_inters_click",
    "ads_rewarded_call_show", "ads_rewarded_load_fail",
    "ads_rewarded_available", "ads_rewarded_call_show_but_not_available",
    "ads_rewarded_show_fail", "ads_rewarded_displayed",
    "ads_rewarded_click",     "ads_rewarded_completed",
};

}  // namespace

// Value 17 gives "ads_rewarded_completed"; 18 and above, or a negative value made huge by the
// cast, give "unknown".
std::string_view AdEventName(AdEvent event) {
  const auto i = static_cast<std::size_t>(event);
  return i < kEventNames.size() ? kEventNames[i] : std::string_view("unknown");
}

}  // namespace frame
