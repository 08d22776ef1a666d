/*
 * Runs the loading screen on one tween, whose end calls the done action and, with auto-hide,
 * HideLoading. The showing_ flag lets only the first of several overlapping calls start the bar,
 * and HideLoading clears it for the next one.
 */
#include "frame/hub/ui_loading.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

#include "frame/ad_requests/ads_facade.h"
#include "frame/save/save_store.h"

namespace frame {

void UILoading::Awake() {
  bannerInLoading_ = SaveStore::GetBannerInLoadingOn();
}

void UILoading::OnDestroy() {
  barTween_.Kill();
}

void UILoading::ShowLoading(int /*index*/, std::function<void()> done, bool autoHide) {
  AdsFacade::Current().ShowMRec();
  if (!bannerInLoading_) AdsFacade::Current().HideBanner();
  // The advertisement calls above run for a repeated show too, but its done action and autoHide
  // are dropped.
  if (showing_) return;
  showing_ = true;
  if (bgPlay) bgPlay->gameObject().SetActive(true);
  barTween_.Kill();
  engine::Ref<UILoading> self(this);
  engine::Tween bar;
  if (engine::Image* image = process.Get()) {
    image->SetFillAmount(0.0f);
    bar = engine::tween::FillAmount(*image, 1.0f, fillTime);
  } else {
    // Without a bar the screen keeps its timing.
    bar = engine::tween::Delay(fillTime).SetTarget(*this);
  }
  barTween_ = bar.OnComplete([self, done = std::move(done), autoHide] {
    if (done) done();
    // The done action may destroy this screen, so the reference is looked up only after it has
    // run.
    if (UILoading* screen = self.Get(); screen && autoHide) screen->HideLoading();
  });
}

void UILoading::HideLoading() {
  AdsFacade::Current().HideMRec(true);
  if (bgPlay) bgPlay->gameObject().SetActive(false);
  showing_ = false;
}

}  // namespace frame
