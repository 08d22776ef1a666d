#pragma once
// Stand-ins for what the facade reads from the boot object, the consent
// gate, the mini-game registry and the rate popup, and for the boot
// overlays, until those exist.

#include <functional>
#include <string>
#include <string_view>

#include "frame/ads/ads_events.h"

namespace frame {

struct AdsSeams {
  static inline bool consentInitialized = false;  // ConsentGate::Initialized
  static inline bool initAds = false;             // InitGame::InitAds
  static inline bool loadCompleted = false;       // InitGame::LoadCompleted
  static inline bool rateOn = false;              // InitGame::on_off_rate
  static inline bool ratePopupShowing = false;    // RateManager::PopupShowing
  static inline int currentIndex = -1;            // MiniGameRegistry::CurrentIndex
  static inline std::string currentLogName;       // MiniGameRegistry::CurrentLogName
  static inline bool adsBreakGame = false;        // MiniGameRegistry::IsAdsBreakGame
  static inline bool afkAdsGame = false;          // MiniGameRegistry::IsAfkAdsGame
  static inline std::function<void(AdAction mid, AdAction end)> showAdBreakOverlay;
  static inline std::function<void()> showResumeAppOpen;
};

}  // namespace frame
