#pragma once
// Asks the player to rate the game once per installation, when remote
// configuration allows it: at the first return from a mini-game to the hub,
// in place of that return's interstitial. The done flag is saved the moment
// the popup opens, so a popup closed without an answer counts as shown.
// While the popup shows, PopupShowing keeps the banner, MREC and
// interstitials away.

#include "engine/core/runtime.h"
#include "engine/core/singleton.h"

namespace frame {

class G_RatePopup;

class RateManager : public engine::SingletonComponent<RateManager> {
 public:
  static inline bool PopupShowing = false;

  // The rate popup, created under canvasTrans when it is first shown.
  engine::Prefab ratePopupTemplate;
  engine::Ref<engine::GameObject> canvasTrans;

  static void ResetStatics() { PopupShowing = false; }

  // Shows the popup when it was never shown and the remote switch is on;
  // false (nothing shown) otherwise or when no manager exists.
  static bool TryShowRatePopup();
  void ShowRatePopup();

  bool done() const { return done_; }
  G_RatePopup* popup() const { return popup_.Get(); }

 protected:
  void OnSingletonAwake() override;

 private:
  bool TryShow();

  bool done_ = false;
  engine::Ref<G_RatePopup> popup_;
};

}  // namespace frame
