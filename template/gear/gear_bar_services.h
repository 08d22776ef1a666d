#pragma once
// What the gear bar and the gear unlock popup need from the app frame's
// advertisement and configuration services, as replaceable calls. The game
// connects them at start (to the ads facade with the placement rw_buy_gear,
// the MREC and the inter_close_popup interstitial, the rewarded-button
// switch and the current mini-game's analytics name). Unconnected, a
// rewarded request fails and the others do nothing.

#include <functional>
#include <string>

namespace tmpl {

struct GearBarServices {
  using Action = std::function<void()>;
  // A rewarded advertisement for a gear: onRewarded when granted, onFailed
  // when none can be shown.
  static inline std::function<void(Action onRewarded, Action onFailed)> showRewarded;
  static inline Action showMRec;
  static inline Action hideMRec;  // restoring the banner
  static inline Action showClosePopupInterstitial;
  // The remote switch that lets rewarded offer buttons exist.
  static inline std::function<bool()> rewardButtonsOn;
  static inline std::function<std::string()> minigameLogName;

  static void ShowRewarded(Action onRewarded, Action onFailed) {
    if (showRewarded) {
      showRewarded(std::move(onRewarded), std::move(onFailed));
    } else if (onFailed) {
      onFailed();
    }
  }
  static bool RewardButtonsOn() { return !rewardButtonsOn || rewardButtonsOn(); }
  static std::string MinigameLogName() { return minigameLogName ? minigameLogName() : ""; }
  static void Reset() {
    showRewarded = nullptr;
    showMRec = nullptr;
    hideMRec = nullptr;
    showClosePopupInterstitial = nullptr;
    rewardButtonsOn = nullptr;
    minigameLogName = nullptr;
  }
};

}  // namespace tmpl
