#pragma once
// One full-screen format (interstitial or rewarded) of the local mediation
// SDK: a loaded ad per unit id, shown over the app for the configured time.
// Show -> (next frame) app paused, displayed, revenue paid -> (show time)
// [reward received] -> app resumed, hidden. A show without a ready ad, or
// while another full-screen ad is on screen, reports a display failure.

#include <map>
#include <optional>
#include <string>

#include "device/ads/ad_format_context.h"
#include "device/ads/mediation_sdk.h"
#include "device/config/device_settings.h"
#include "device/core/lifetime.h"

namespace device {

class FullScreenFormat {
 public:
  FullScreenFormat(AdFormat format, AdFormatContext& context,
                   const FullScreenFormatSettings& settings)
      : format_(format), ctx_(context), settings_(settings) {}

  void SetListener(FullScreenAdListener listener) { listener_ = std::move(listener); }
  void Load(const std::string& unitId);
  bool IsReady(const std::string& unitId) const;
  void Show(const std::string& unitId, const std::string& placement);
  bool IsShowing() const { return showing_.has_value(); }
  // Clicks the ad on screen; false when none of this format shows.
  bool Click();

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
  };

  AdInfo InfoFor(const std::string& unitId, const std::string& placement) const;
  void FailLoad(const std::string& unitId, DeviceError error);
  void FailDisplay(const std::string& unitId, int code, AdInfo info);
  void Appear(const std::string& unitId, bool fails, double showSeconds);
  void Disappear(const std::string& unitId);

  AdFormat format_;
  AdFormatContext& ctx_;
  const FullScreenFormatSettings& settings_;
  FullScreenAdListener listener_;
  std::map<std::string, Unit, std::less<>> units_;
  std::optional<AdInfo> showing_;
  Lifetime lifetime_;
};

}  // namespace device
