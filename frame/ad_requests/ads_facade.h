#pragma once
// The advertisement requests that the boot object, the hub and the popups
// make. The ads facade installs itself here when it is created; until then
// (and in builds without advertisements) a facade that does nothing answers:
// requests are dropped, queries answer false.
//
//   AdsFacade::Current().ShowInterstitial(MiniGameRegistry::CurrentIndex(),
//                                         AdPlacement::inter_close_popup);
//
// Main thread only.

#include <functional>

#include "frame/ad_requests/ad_placement.h"

namespace frame {

class AdsFacade {
 public:
  using Action = std::function<void()>;

  virtual ~AdsFacade() = default;

  // The installed facade, or the one that does nothing.
  static AdsFacade& Current();
  // nullptr goes back to the one that does nothing. A facade uninstalls
  // itself before it is destroyed.
  static void Install(AdsFacade* facade);
  static bool IsInstalled();

  virtual void ShowInterstitial(int minigameIndex, AdPlacement where, bool force = false,
                                Action onShown = {}, Action onFailed = {}) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // A popup or screen that carries a medium rectangle opened / closed.
  virtual void ShowMRec() = 0;
  virtual void HideMRec(bool restoreBanner) = 0;
  virtual void ShowAppOpen() = 0;

  // A popup or screen asked for the medium rectangle, which should come back
  // after a full-screen advertisement.
  virtual bool MrecShowing() const = 0;
  virtual void SetMrecShowing(bool showing) = 0;
  // The network adapter exists (the facade has started its networks).
  virtual bool HasMediationAdapter() const = 0;
  // Creates the banner, hidden; only once the adapter exists.
  virtual void InitBanner() = 0;
  // The app-open manager holds a loaded advertisement.
  virtual bool IsAppOpenAdLoaded() const = 0;
};

}  // namespace frame
