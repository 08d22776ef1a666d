#pragma once
// The facade's only way to the mediation network that serves interstitial,
// rewarded, banner and medium-rectangle (MREC) advertisements. The facade
// creates an implementation at run time on a child object named "adapter"
// and calls it on the main thread; outcomes come back through AdsEvents and
// the format states of AdsManager.
//
// `where` is the request's placement; `placement` is the requesting
// mini-game index as decimal text (kept for the network, unused here).

#include <string>

#include "engine/core/component.h"
#include "frame/ads/ads_events.h"

namespace frame {

class AdMediationAdapter : public engine::Component {
 public:
  // Starts the network. With the fallback on, a rewarded request without a
  // ready rewarded advertisement is served by an interstitial that grants
  // the reward when it closes.
  virtual void Init(bool rewardedFallbackToInter) = 0;
  // Creates the banner, hidden; remembered and completed once the network is
  // ready when called earlier.
  virtual void InitBanner() = 0;
  virtual void ShowInterstitial(AdPlacement where, const std::string& placement, AdAction onShown,
                                AdAction onClosed, AdAction onFailed) = 0;
  virtual void ShowRewarded(AdPlacement where, const std::string& placement, AdAction onRewarded,
                            AdAction onFailed) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;

 protected:
  // Actions of the requests in progress; each is handed on (and dropped
  // here) with the event that ends its part of the request.
  AdAction pendingReward;
  AdAction pendingRewardFailed;
  AdAction pendingInterShown;
  AdAction pendingInterClosed;
  AdAction pendingInterFailed;
  bool rewardedFallbackToInter = false;
};

}  // namespace frame
