#pragma once
// The mediation advertisement SDK: interstitial and rewarded advertisements,
// a banner and a medium rectangle (MREC), each addressed by its ad unit id,
// with a revenue callback for every paid impression. Every callback runs on
// the main thread, never inside the call that caused it.

#include <functional>
#include <string>

#include "device/ads/ad_types.h"

namespace device {

struct MediationInitOptions {
  bool muted = false;
  bool verboseLogging = false;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Callbacks of the interstitial or the rewarded format; any may be empty.
struct FullScreenAdListener {
  using InfoHandler = std::function<void(const std::string& unitId, const AdInfo&)>;
  InfoHandler onLoaded;
  std::function<void(const std::string& unitId, const DeviceError&)> onLoadFailed;
  InfoHandler onDisplayed;
  std::function<void(const std::string& unitId, const DeviceError&, const AdInfo&)> onDisplayFailed;
  InfoHandler onHidden;
  InfoHandler onClicked;
  InfoHandler onRevenuePaid;
  // Rewarded only: arrives before onHidden.
  std::function<void(const std::string& unitId, const AdReward&, const AdInfo&)> onRewardReceived;
};

// Callbacks of the banner or the MREC.
struct AdViewListener {
  std::function<void(const std::string& unitId, const AdInfo&)> onLoaded;
  std::function<void(const std::string& unitId, const DeviceError&)> onLoadFailed;
  std::function<void(const std::string& unitId, const AdInfo&)> onClicked;
  std::function<void(const std::string& unitId, const AdInfo&)> onRevenuePaid;
};

enum class AdViewPosition { TopLeft, TopCenter, BottomCenter };

class MediationSdk {
 public:
  using InitializedCallback = std::function<void()>;

  virtual ~MediationSdk() = default;

  virtual void Initialize(const MediationInitOptions& options, InitializedCallback done) = 0;
  virtual bool IsInitialized() const = 0;

  // A full-screen ad shown covers the app (which pauses) for a while, then
  // closes with onHidden; a rewarded ad grants its reward just before.
  virtual void SetInterstitialListener(FullScreenAdListener listener) = 0;
  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  virtual void ShowInterstitial(const std::string& unitId, const std::string& placement) = 0;

  virtual void SetRewardedListener(FullScreenAdListener listener) = 0;
  virtual void LoadRewarded(const std::string& unitId) = 0;
  virtual bool IsRewardedReady(const std::string& unitId) const = 0;
  virtual void ShowRewarded(const std::string& unitId, const std::string& placement) = 0;

  // Ad views are created hidden. Creating the banner starts its load; the
  // MREC loads when asked.
  virtual void SetBannerListener(AdViewListener listener) = 0;
  virtual void CreateBanner(const std::string& unitId, AdViewPosition position) = 0;
  virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
  virtual void LoadBanner(const std::string& unitId) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  virtual void SetMRecListener(AdViewListener listener) = 0;
  virtual void CreateMRec(const std::string& unitId, AdViewPosition position) = 0;
  virtual void LoadMRec(const std::string& unitId) = 0;
  virtual void ShowMRec(const std::string& unitId) = 0;
  virtual void HideMRec(const std::string& unitId) = 0;
};

}  // namespace device
