/*
 * Decides whether the rate popup may appear and creates it from its template. The saved flag is
 * read into done_ on awake; TryShow then checks done_ and the remote switch, records the showing
 * and calls ShowRatePopup.
 */
#include "frame/rate/rate_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/boot/init_game.h"
#include "frame/rate/rate_popup.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"RateManager", &RateManager::ResetStatics};
}  // namespace

void RateManager::OnSingletonAwake() {
  done_ = SaveStore::GetRateDone();
  if (done_) {
    // The rate canvas is not needed again in this installation.
    if (engine::GameObject* canvas = canvasTrans.Get()) {
      gameObject().runtime().Destroy(*canvas);
    }
  }
}

bool RateManager::TryShowRatePopup() {
  RateManager* manager = Instance();
  return manager && manager->TryShow();
}

bool RateManager::TryShow() {
  if (done_ || !InitGame::on_off_rate) return false;
  // Saved and mirrored in done_ before the popup is created, so later calls in this run return
  // false without reading the store again.
  GameSettings::SetRateDone(true);
  done_ = true;
  ShowRatePopup();
  return true;
}

void RateManager::ShowRatePopup() {
  engine::GameObject* canvas = canvasTrans.Get();
  if (!canvas || !ratePopupTemplate) {
    engine::Log::Error(gameObject().name(), "no rate canvas or popup template; popup not shown");
    return;
  }
  engine::GameObject& go =
      gameObject().runtime().Instantiate(ratePopupTemplate, &canvas->transform(), "RatePopup");
  // The search includes inactive objects, so the popup is found even if its object is switched
  // off.
  popup_ = go.GetComponentInChildren<G_RatePopup>(true);
  if (G_RatePopup* popup = popup_.Get()) popup->Show();
}

}  // namespace frame
