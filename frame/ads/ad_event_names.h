#pragma once
// The advertisement events of the enumeration the facade exposes as
// AdsManager::ads_where; a value's name is the analytics event name.

#include <string_view>

namespace frame {

// Advertisement analytics events; a value's name is the event name.
enum class AdEvent {
  ads_aoa_show_success,
  ads_mrec_show_success,
  ads_inters_call_show,
  ads_inters_passed_capping_time,
  ads_inters_load_fail,
  ads_inters_available,
  ads_inters_show_fail,
  ads_inters_fullscreen_fail,
  ads_inters_displayed,
  ads_inters_click,
  ads_rewarded_call_show,
  ads_rewarded_load_fail,
  ads_rewarded_available,
  ads_rewarded_call_show_but_not_available,
  ads_rewarded_show_fail,
  ads_rewarded_displayed,
  ads_rewarded_click,
  ads_rewarded_completed,
};

inline constexpr int kAdEventCount = 18;

std::string_view AdEventName(AdEvent event);

}  // namespace frame
