#pragma once
// The event hub between the advertisement networks and the facade: the
// mediation adapter and the app-open manager raise these, the facade
// (AdsManager) subscribes. Actions travel with the events so that the
// facade runs the caller's shown, close, failure and reward actions where it
// also logs them. An event without subscribers does nothing. Main thread
// only: the networks post their SDK callbacks here before raising.

#include <functional>
#include <optional>

#include "device/ads/ad_types.h"
#include "engine/core/event.h"
#include "frame/ad_requests/ad_placement.h"

namespace frame {

// A caller's action; may be empty.
using AdAction = std::function<void()>;

class AdsEvents {
 public:
  using Error = device::DeviceError;
  using Info = device::AdInfo;

  static inline engine::Event<> OnAppOpenDisplayed;
  static inline engine::Event<> OnMRecShown;
  static inline engine::Event<> OnMRecUnavailable;
  static inline engine::Event<> OnMRecHidden;
  static inline engine::Event<const Error&> OnInterLoadFailed;
  static inline engine::Event<const Info&> OnInterLoaded;
  // Not ready or display failed; carries the failure action.
  static inline engine::Event<AdPlacement, const AdAction&> OnInterShowFailed;
  // Carries the shown action.
  static inline engine::Event<AdPlacement, const AdAction&> OnInterDisplayed;
  static inline engine::Event<const Info&> OnInterClicked;
  // Carries the close action.
  static inline engine::Event<AdPlacement, const AdAction&> OnInterHidden;
  static inline engine::Event<const Error&> OnRewardedLoadFailed;
  static inline engine::Event<const Info&> OnRewardedLoaded;
  // Carries the failure action; error and info are absent when the request
  // never reached the SDK.
  static inline engine::Event<AdPlacement, const AdAction&, const std::optional<Error>&,
                              const std::optional<Info>&>
      OnRewardedShowFailed;
  static inline engine::Event<AdPlacement, const Info&> OnRewardedDisplayed;
  static inline engine::Event<const Info&> OnRewardedClicked;
  // Carries the reward action.
  static inline engine::Event<AdPlacement, const AdAction&, const Info&> OnRewardReceived;

  // Drops every subscription (a new run in the same process).
  static void ClearAll() {
    OnAppOpenDisplayed.Clear();
    OnMRecShown.Clear();
    OnMRecUnavailable.Clear();
    OnMRecHidden.Clear();
    OnInterLoadFailed.Clear();
    OnInterLoaded.Clear();
    OnInterShowFailed.Clear();
    OnInterDisplayed.Clear();
    OnInterClicked.Clear();
    OnInterHidden.Clear();
    OnRewardedLoadFailed.Clear();
    OnRewardedLoaded.Clear();
    OnRewardedShowFailed.Clear();
    OnRewardedDisplayed.Clear();
    OnRewardedClicked.Clear();
    OnRewardReceived.Clear();
  }
};

}  // namespace frame
