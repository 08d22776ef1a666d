/*
 * Turns a player's entry into a zone into a Show on the popup the scene wired to it. The shop zone
 * also hides its popup on exit and takes part in the tutorial: OnStepBegin and OnStepEnd bracket
 * the time in which an entry reports the GoShop step. A zone without its popup does nothing to it,
 * and the shop and world zones log that at start.
 */
#include "games/g67/ui/g67_popup_zones.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_tutorial_controller.h"
#include "games/g67/g67_tutorial_state.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "games/g67/ui/g67_shop_dollar_ui.h"
#include "games/g67/ui/g67_world_ui.h"

namespace g67 {

void G67_ShopZone::Start() {
  if (!_ui) engine::Log::Debug(gameObject().name(), "shop zone without a shop popup");
}

void G67_ShopZone::OnPlayerEnter() {
  if (G67_ShopDollarUI* ui = _ui.Get()) ui->Show();
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayPopupSound();
  // Outside its own step the zone leaves the tutorial alone, so ordinary visits to the shop don't
  // report progress.
  if (tutorial_) G67_TutorialController::AdvanceOnStep(G67_TutorialState::GoShop);
}

void G67_ShopZone::OnPlayerExit(engine::CharacterMotor&) {
  // A shop already closed by its button asks for no second interstitial.
  if (G67_ShopDollarUI* ui = _ui.Get(); ui && ui->isShow) ui->Hide();
}

void G67_ShopZone::OnStepBegin() {
  tutorial_ = true;
  if (engine::GameObject* table = _tableGoal.Get()) table->SetActive(false);
  if (G67_NotifyManager* notify = G67_NotifyManager::Instance()) {
    notify->ShowTutorText(kHint, G67_NotifyManager::kWhite, kHintSeconds);
  }
}

// The table hidden at the beginning of the step is not switched back on here.
void G67_ShopZone::OnStepEnd() {
  tutorial_ = false;
  if (G67_NotifyManager* notify = G67_NotifyManager::Instance()) notify->HideTutorText();
}

void G67_WorldZone::Start() {
  if (!_uiworld) engine::Log::Debug(gameObject().name(), "world zone without a world popup");
}

void G67_WorldZone::OnPlayerEnter() {
  if (G67_WorldUI* ui = _uiworld.Get()) ui->Show();
}

void G67_AdsPopupTrigger::OnPlayerEnter() {
  if (G67_ADsPopup* popup = _adsPopup.Get()) popup->Show();
}

}  // namespace g67
