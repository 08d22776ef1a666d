#pragma once
// What the gear bar and the gear unlock popup need from the app frame's
// advertisement and configuration services, as replaceable calls. Each call
// left unset goes to the frame: the ads facade with the placement
// rw_buy_gear, its MREC and the inter_close_popup interstitial, the
// rewarded-button switch and the current mini-game's analytics name.
// Without an ads facade a rewarded request fails.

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

  static void ShowRewarded(Action onRewarded, Action onFailed);
  static void ShowMRec();
  static void HideMRec();
  static void ShowClosePopupInterstitial();
  static bool RewardButtonsOn();
  static std::string MinigameLogName();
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
