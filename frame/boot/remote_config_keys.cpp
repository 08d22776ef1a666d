/*
 * Ties each remote key to its value type and to the save-store setter that mirrors it. The apply
 * code walks either the full table or a second list of pointers into it, switches on the type and
 * calls the matching setter. The second list picks its rows by position, so the order of the table
 * matters to both walks.
 */
#include "frame/boot/remote_config_keys.h"

#include <array>

#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"

namespace frame {
namespace {

using S = SaveStore;

// The braces follow the field order of RemoteConfigKey: name, type, then the bool, int and text
// setters. Just the setter that matches the type is filled and the other two are null, so callers
// must switch on type before calling one.
constexpr RemoteConfigKey B(std::string_view name, void (*set)(bool)) {
  return {name, RemoteValueType::Bool, set, nullptr, nullptr};
}
constexpr RemoteConfigKey I(std::string_view name, void (*set)(int)) {
  return {name, RemoteValueType::Int, nullptr, set, nullptr};
}
constexpr RemoteConfigKey T(std::string_view name, void (*set)(std::string_view)) {
  return {name, RemoteValueType::Text, nullptr, nullptr, set};
}

// Each remote key is stored under the same name as its saved mirror, so the
// names come from the saved-key table.
const std::array<RemoteConfigKey, 29> kKeys = {
    B(saved_keys::kAdsOn.format, &S::SetAdsOn),
    B(saved_keys::kOpenAdOn.format, &S::SetOpenAdOn),
    B(saved_keys::kShowOpenAdsFirstOpen.format, &S::SetShowOpenAdsFirstOpen),
    B(saved_keys::kResumeAdsOn.format, &S::SetResumeAdsOn),
    I(saved_keys::kOpenAdsCappingTime.format, &S::SetOpenAdsCappingTime),
    B(saved_keys::kBannerAdOn.format, &S::SetBannerAdOn),
    B(saved_keys::kInterAdOn.format, &S::SetInterAdOn),
    I(saved_keys::kNoInterDurationFirstOpen.format, &S::SetNoInterDurationFirstOpen),
    I(saved_keys::kNoInterDurationLaterOpen.format, &S::SetNoInterDurationLaterOpen),
    I(saved_keys::kInterCappingTime.format, &S::SetInterCappingTime),
    B(saved_keys::kMrecAdOn.format, &S::SetMrecAdOn),
    B(saved_keys::kAdsBreakOn.format, &S::SetAdsBreakOn),
    I(saved_keys::kAdsBreakTime.format, &S::SetAdsBreakTime),
    B(saved_keys::kAfkAdsOn.format, &S::SetAfkAdsOn),
    I(saved_keys::kAfkInterCappingTime.format, &S::SetAfkInterCappingTime),
    B(saved_keys::kBannerInLoadingOn.format, &S::SetBannerInLoadingOn),
    B(saved_keys::kNoInternetCheckOn.format, &S::SetNoInternetCheckOn),
    B(saved_keys::kRewardButtonOn.format, &S::SetRewardButtonOn),
    B(saved_keys::kAppUpdateOn.format, &S::SetAppUpdateOn),
    T(saved_keys::kAppUpdateMinVersion.format, &S::SetAppUpdateMinVersion),
    B(saved_keys::kHighEngagementOn.format, &S::SetHighEngagementOn),
    I(saved_keys::kHighEngagementTime.format, &S::SetHighEngagementTime),
    I(saved_keys::kHighEngagementDuration.format, &S::SetHighEngagementDuration),
    I(saved_keys::kDelayCall.format, &S::SetDelayCall),
    T(saved_keys::kOpenAdId.format, &S::SetOpenAdId),
    B(saved_keys::kRateOn.format, &S::SetRateOn),
    I(saved_keys::kAdminEventTimeLucky.format, &S::SetAdminEventTimeLucky),
    I(saved_keys::kAdminEventTimeTsunami.format, &S::SetAdminEventTimeTsunami),
    I(saved_keys::kCelestialEventTimeTsunami.format, &S::SetCelestialEventTimeTsunami),
};

// Keys 1 to 13, 17, 19 to 25, 18, 26 of the table (one-based).
constexpr std::array<int, 23> kPlainRows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 17, 19, 20, 21, 22, 23, 24, 25, 18, 26};

// Turns the one-based rows into pointers: 17 becomes kKeys[16], the no-internet check. Inserting
// or moving a row in kKeys shifts what these numbers mean, so kPlainRows must change with it. The
// size 23 must match the number of rows listed too: an entry left out would be 0 and index before
// the table.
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
// The pointers lead into kKeys, which lives as long as the program, so callers may keep them.
std::span<const RemoteConfigKey* const> RemoteConfigKeys::PlainOrder() {
  return kPlain;
}

// A linear search by exact, case-sensitive name; an unknown name gives null, which the caller must
// check.
const RemoteConfigKey* RemoteConfigKeys::Find(std::string_view name) {
  for (const RemoteConfigKey& key : kKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

}  // namespace frame
