#include "frame/boot/remote_config_keys.h"

#include <array>

#include "frame/save/save_store.h"

namespace frame {
namespace {

using S = SaveStore;

constexpr RemoteConfigKey B(std::string_view name, void (*set)(bool)) {
  return {name, RemoteValueType::Bool, set, nullptr, nullptr};
}
constexpr RemoteConfigKey I(std::string_view name, void (*set)(int)) {
  return {name, RemoteValueType::Int, nullptr, set, nullptr};
}
constexpr RemoteConfigKey T(std::string_view name, void (*set)(std::string_view)) {
  return {name, RemoteValueType::Text, nullptr, nullptr, set};
}

const std::array<RemoteConfigKey, 29> kKeys = {
    B("on_off_ads", &S::SetAdsOn),
    B("open_ad_on_off", &S::SetOpenAdOn),
    B("show_open_ads_first_open", &S::SetShowOpenAdsFirstOpen),
    B("resume_ads", &S::SetResumeAdsOn),
    I("open_ads_capping_time", &S::SetOpenAdsCappingTime),
    B("banner_ad_on_off", &S::SetBannerAdOn),
    B("inter_ad_on_off", &S::SetInterAdOn),
    I("no_inter_duration_1st_open", &S::SetNoInterDurationFirstOpen),
    I("no_inter_duration_2nd_open", &S::SetNoInterDurationLaterOpen),
    I("inter_capping_time", &S::SetInterCappingTime),
    B("mrec_ad_on_off", &S::SetMrecAdOn),
    B("on_off_ads_break", &S::SetAdsBreakOn),
    I("ads_break_time", &S::SetAdsBreakTime),
    B("on_off_ads_afk", &S::SetAfkAdsOn),
    I("afk_inter_capping_time", &S::SetAfkInterCappingTime),
    B("on_off_banner_in_loading", &S::SetBannerInLoadingOn),
    B("on_off_no_internet", &S::SetNoInternetCheckOn),
    B("on_off_reward_button", &S::SetRewardButtonOn),
    B("app_update_on_off", &S::SetAppUpdateOn),
    T("app_update_min_version", &S::SetAppUpdateMinVersion),
    B("user_highly_engagement_on_off", &S::SetHighEngagementOn),
    I("user_highly_engagement_time", &S::SetHighEngagementTime),
    I("user_highly_engagement_duration", &S::SetHighEngagementDuration),
    I("delay_call", &S::SetDelayCall),
    T("open_ad_id", &S::SetOpenAdId),
    B("on_off_rate", &S::SetRateOn),
    I("time_event_admin_lucky", &S::SetAdminEventTimeLucky),
    I("time_event_admin_tsunami", &S::SetAdminEventTimeTsunami),
    I("time_event_celestial_tsunami", &S::SetCelestialEventTimeTsunami),
};

// Keys 1 to 13, 17, 19 to 25, 18, 26 of the table (one-based).
constexpr std::array<int, 23> kPlainRows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 17, 19, 20, 21, 22, 23, 24, 25, 18, 26};

const std::array<const RemoteConfigKey*, 23> kPlain = [] {
  std::array<const RemoteConfigKey*, 23> out{};
  for (std::size_t i = 0; i < kPlainRows.size(); ++i) {
    out[i] = &kKeys[static_cast<std::size_t>(kPlainRows[i] - 1)];
  }
  return out;
}();

}  // namespace

std::span<const RemoteConfigKey> RemoteConfigKeys::All() {
  return kKeys;
}
std::span<const RemoteConfigKey* const> RemoteConfigKeys::PlainOrder() {
  return kPlain;
}

const RemoteConfigKey* RemoteConfigKeys::Find(std::string_view name) {
  for (const RemoteConfigKey& key : kKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

}  // namespace frame
