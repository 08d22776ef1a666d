/*
 * Runs the rate popup from entry to exit: Show resets the parts and plays the entry, a star click
 * leads to the feedback panel or the review, and HidePopup plays the exit and disables the canvas.
 * A routine begun in Start asks for the review in advance, and LaunchReview uses its result or
 * asks again. Show and HidePopup share showHideSequence_, so starting one stops the other.
 * RateManager::PopupShowing is set by Show and cleared when the exit ends or the popup is
 * destroyed.
 */
#include "frame/rate/rate_popup.h"

#include "device/device_services.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/rate/rate_manager.h"
#include "frame/util/store_page.h"

namespace frame {

using engine::Ease;
using engine::Routine;
using engine::Tween;

void G_RatePopup::Start() {
  // A failure here is silent: false means no store page, and a later five-star click asks again.
  requestRoutine_ = StartRoutine(RequestReviewInfo(false));
}

void G_RatePopup::OnDestroy() {
  showHideSequence_.Kill();
  feedbackSequence_.Kill();
  if (RateManager::PopupShowing) RateManager::PopupShowing = false;
}

// Without its body or group a step still takes its time.
Tween G_RatePopup::AnchoredYTo(float y, float seconds) {
  engine::RectTransform* rect = container.Get();
  return rect ? engine::tween::AnchorPosY(*rect, y, seconds).SetEase(Ease::Linear)
              : engine::tween::Delay(seconds);
}

Tween G_RatePopup::AlphaTo(float alpha, float seconds) {
  engine::CanvasGroup* group = canvasGroup.Get();
  return group ? engine::tween::Fade(*group, alpha, seconds) : engine::tween::Delay(seconds);
}

void G_RatePopup::Show() {
  RateManager::PopupShowing = true;
  if (objSubmitGray) objSubmitGray->SetActive(true);
  if (objSubmitGreen) objSubmitGreen->SetActive(false);
  for (auto& star : starsOn) {
    if (star) star->SetActive(false);
  }
  feedbackShown_ = false;
  if (canvas) canvas->SetEnabled(true);
  if (engine::RectTransform* rect = container.Get()) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -slideDistance});
  }
  showHideSequence_.Kill();
  engine::Ref<G_RatePopup> self(this);
  engine::Sequence sequence = engine::tween::NewSequence();
  // By default one second of fade, then 0.2 s of slide, so the entry takes 1.2 s.
  sequence.Append(AlphaTo(1.0f, 1.0f)).Append(AnchoredYTo(0.0f, stepDuration));
  sequence.SetTarget(*this).OnComplete([self] {
    G_RatePopup* popup = self.Get();
    if (!popup || !popup->btnBackdrop) return;
    // Subscribed only now, so a tap on the backdrop during the entry does not close the popup.
    popup->btnBackdrop->onClick().Subscribe([self] {
      if (G_RatePopup* p = self.Get()) p->HidePopup();
    });
  });
  showHideSequence_ = sequence;
}

void G_RatePopup::OnStarClick(int value) {
  if (objSubmitGray) objSubmitGray->SetActive(false);
  if (objSubmitGreen) objSubmitGreen->SetActive(true);
  for (std::size_t i = 0; i < starsOn.size(); ++i) {
    // value counts from 0: a click on the third star passes 2, lights stars 0 to 2 and, being
    // below 4, opens the feedback.
    if (starsOn[i]) starsOn[i]->SetActive(static_cast<int>(i) <= value);
  }
  if (value < kStarCount - 1) {
    ShowFeedback();
  } else if (value == kStarCount - 1) {
    StartReview();
  }
}

void G_RatePopup::ShowFeedback() {
  if (feedbackShown_) return;
  feedbackShown_ = true;
  if (feedbackObj) feedbackObj->transform().SetLocalScale(engine::Vec3(0.0f));
  if (titleObject) titleObject->SetActive(false);
  feedbackSequence_.Kill();
  engine::Sequence sequence = engine::tween::NewSequence();
  if (starRow && topPoint) {
    sequence.Append(
        engine::tween::Move(starRow->transform(), topPoint->transform().position(), stepDuration)
            .SetEase(Ease::Linear));
  }
  if (feedbackObj) {
    sequence.Append(engine::tween::Scale(feedbackObj->transform(), 1.0f, stepDuration));
  }
  sequence.SetTarget(*this);
  feedbackSequence_ = sequence;
}

void G_RatePopup::StartReview() {
  // Runs beside the exit. HidePopup disables only the canvas, so the component stays to finish the
  // review.
  StartRoutine(LaunchReview());
  HidePopup();
}

void G_RatePopup::HidePopup() {
  // Removes the handler Show added, so a second tap cannot restart the exit and the next Show does
  // not add a duplicate.
  if (btnBackdrop) btnBackdrop->onClick().Clear();
  showHideSequence_.Kill();
  engine::Ref<G_RatePopup> self(this);
  engine::Sequence sequence = engine::tween::NewSequence();
  sequence.Append(AnchoredYTo(-slideDistance, stepDuration));
  // Starts from full alpha even if the entry was cut short in its fade.
  sequence.Append(AlphaTo(0.0f, stepDuration).From(1.0f));
  sequence.SetTarget(*this).OnComplete([self] {
    // Comes before the check on the popup: the flag is static and must be cleared even when the
    // popup is gone.
    RateManager::PopupShowing = false;
    if (G_RatePopup* popup = self.Get(); popup && popup->canvas) popup->canvas->SetEnabled(false);
  });
  showHideSequence_ = sequence;
}

void G_RatePopup::OpenStorePage() {
  StorePage::Open();
}

Routine G_RatePopup::RequestReviewInfo(bool fallbackToStore) {
  struct Answer {
    bool done = false;
    std::shared_ptr<const device::ReviewInfo> info;
    device::ReviewError error = device::ReviewError::None;
  };
  // Shared with the callback, which may answer after LaunchReview has stopped this routine; it
  // then writes to an Answer that is still alive but no longer read.
  auto answer = std::make_shared<Answer>();
  device::DeviceServices::Review().RequestReviewFlow(
      [answer](std::shared_ptr<const device::ReviewInfo> info, device::ReviewError error) {
        answer->done = true;
        answer->info = std::move(info);
        answer->error = error;
      });
  engine::WaitUntil answered{[answer] { return answer->done; }};
  co_await answered;
  if (answer->error == device::ReviewError::None) {
    reviewInfo_ = answer->info;
  } else if (fallbackToStore) {
    OpenStorePage();
  }
}

Routine G_RatePopup::LaunchReview() {
  if (!reviewInfo_) {
    // The early request may still be waiting. It is replaced by one that opens the store page on
    // failure, so two routines do not compete to set reviewInfo_.
    StopRoutine(requestRoutine_);
    requestRoutine_ = StartRoutine(RequestReviewInfo(true));
    co_await requestRoutine_;
  }
  if (!reviewInfo_) co_return;  // the store page opened instead
  auto done = std::make_shared<bool>(false);
  auto error = std::make_shared<device::ReviewError>(device::ReviewError::None);
  device::DeviceServices::Review().LaunchReviewFlow(reviewInfo_,
                                                    [done, error](device::ReviewError e) {
                                                      *error = e;
                                                      *done = true;
                                                    });
  engine::WaitUntil launched{[done] { return *done; }};
  co_await launched;
  // Each info serves one launch; another five-star click requests a new one.
  reviewInfo_.reset();
  if (*error != device::ReviewError::None) OpenStorePage();
}

}  // namespace frame
