/*
 * Sends each request to its replacement call when one is set and to the app frame otherwise. The
 * choice is made anew on every call, so a replacement set or cleared later counts from the next
 * request.
 */
#include "template/gear/gear_bar_services.h"

#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"

namespace tmpl {

void GearBarServices::ShowRewarded(Action onRewarded, Action onFailed) {
  if (showRewarded) {
    showRewarded(std::move(onRewarded), std::move(onFailed));
  } else if (frame::AdsManager* ads = frame::AdsManager::Instance()) {
    ads->ShowRewarded(frame::MiniGameRegistry::CurrentIndex(), std::move(onRewarded),
                      std::move(onFailed), frame::AdPlacement::rw_buy_gear);
  } else if (onFailed) {
    // With neither a replacement nor an ads manager, the failure is reported before ShowRewarded
    // returns; an empty onFailed is tolerated.
    onFailed();
  }
}

void GearBarServices::ShowMRec() {
  if (showMRec) {
    showMRec();
  } else {
    frame::AdsFacade::Current().ShowMRec();
  }
}

void GearBarServices::HideMRec() {
  if (hideMRec) {
    hideMRec();
  } else {
    frame::AdsFacade::Current().HideMRec(true);
  }
}

void GearBarServices::ShowClosePopupInterstitial() {
  if (showClosePopupInterstitial) {
    showClosePopupInterstitial();
  } else {
    frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                                 frame::AdPlacement::inter_close_popup);
  }
}

bool GearBarServices::RewardButtonsOn() {
  // The test is whether a replacement exists, not what it answers: one returning false switches
  // the buttons off without asking the frame.
  return rewardButtonsOn ? rewardButtonsOn() : frame::Utils_UIController::on_off_reward_button;
}

std::string GearBarServices::MinigameLogName() {
  return minigameLogName ? minigameLogName() : frame::MiniGameRegistry::CurrentLogName();
}

}  // namespace tmpl
