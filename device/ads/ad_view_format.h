#pragma once
// One ad-view format (banner or MREC) of the local mediation SDK: views by
// unit id, created hidden, loaded on request. A loaded view that is visible
// counts one paid impression per load.

#include <map>
#include <optional>
#include <string>

#include "device/ads/ad_format_context.h"
#include "device/ads/mediation_sdk.h"
#include "device/config/device_settings.h"
#include "device/core/lifetime.h"

namespace device {

struct AdViewState {
  AdViewPosition position = AdViewPosition::BottomCenter;
  float width = 0;  // 0 until set
  bool visible = false;
  bool loading = false;
  bool loaded = false;
};

class AdViewFormat {
 public:
  AdViewFormat(AdFormat format, AdFormatContext& context, const AdViewFormatSettings& settings)
      : format_(format), ctx_(context), settings_(settings) {}

  void SetListener(AdViewListener listener) { listener_ = std::move(listener); }
  void Create(const std::string& unitId, AdViewPosition position);
  void SetWidth(const std::string& unitId, float width);
  void Load(const std::string& unitId);
  void Show(const std::string& unitId);
  void Hide(const std::string& unitId);
  // Clicks the first visible loaded view; false when there is none.
  bool Click();
  std::optional<AdViewState> State(const std::string& unitId) const;

 private:
  struct View {
    AdViewState state;
    bool paid = false;  // the impression of the current load was paid
  };

  View* Find(const std::string& unitId);
  AdInfo InfoFor(const std::string& unitId) const;
  void PayIfSeen(const std::string& unitId, View& view);

  AdFormat format_;
  AdFormatContext& ctx_;
  const AdViewFormatSettings& settings_;
  AdViewListener listener_;
  std::map<std::string, View, std::less<>> views_;
  Lifetime lifetime_;
};

}  // namespace device
