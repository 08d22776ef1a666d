#pragma once
// What the advertisement formats of the local mediation SDK share: the
// scheduler, the full-screen cover, the fill draw, the SDK's state and the
// record of requests that tests read.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/ads/ad_types.h"
#include "device/ads/full_screen_cover.h"
#include "device/core/device_scheduler.h"
#include "device/core/notify.h"

namespace device {

enum class AdAction { Load, Show };

struct AdRequestRecord {
  AdFormat format;
  AdAction action;
  std::string unitId;
  std::string placement;  // show requests only
};

struct AdFormatContext {
  DeviceScheduler& scheduler;
  FullScreenCover& cover;
  FillDraw& fill;
  std::function<bool()> isOnline;
  std::function<bool()> isInitialized;
  std::vector<AdRequestRecord>& requests;

  // Why a load cannot even start (SDK not initialised, empty unit id).
  std::optional<DeviceError> RefuseLoad(const std::string& unitId) const {
    if (!isInitialized()) return MakeAdError(ad_error::kNotInitialized);
    if (unitId.empty()) return MakeAdError(ad_error::kInvalidUnit);
    return std::nullopt;
  }
  // How a load ends once its latency is over: offline, no fill, or filled.
  std::optional<DeviceError> FinishLoad(double fillRate) const {
    if (isOnline && !isOnline()) return MakeAdError(ad_error::kNoInternet);
    if (!fill.Fills(fillRate)) return MakeAdError(ad_error::kNoFill);
    return std::nullopt;
  }
};

}  // namespace device
