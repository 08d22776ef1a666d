#pragma once
// The rate-the-app popup: fades in and slides its body up, then waits for
// stars. One to four stars open the feedback panel (the popup stays until
// the backdrop is tapped); five stars launch the store's in-app review (the
// store page when that fails) and slide the popup out.

#include <memory>
#include <vector>

#include "device/review/review_service.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace frame {

class G_RatePopup : public engine::Component {
 public:
  static constexpr int kStarCount = 5;

  // The lit image of each star, 0 to 4.
  std::vector<engine::Ref<engine::GameObject>> starsOn;
  engine::Ref<engine::GameObject> starRow;
  engine::Ref<engine::GameObject> feedbackObj;
  engine::Ref<engine::GameObject> titleObject;
  engine::Ref<engine::RectTransform> container;
  engine::Ref<engine::GameObject> topPoint;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> btnBackdrop;
  engine::Ref<engine::GameObject> objSubmitGray;
  engine::Ref<engine::GameObject> objSubmitGreen;

  float stepDuration = 0.2f;
  float slideDistance = 852.0f;

  void Start() override;
  void OnDestroy() override;

  void Show();
  void OnStarClick(int value);
  void HidePopup();
  void ShowFeedback();
  void StartReview();
  void OpenStorePage();

  bool feedbackShown() const { return feedbackShown_; }
  bool hasReviewInfo() const { return reviewInfo_ != nullptr; }

 private:
  engine::Routine RequestReviewInfo(bool fallbackToStore);
  engine::Routine LaunchReview();
  engine::Tween AnchoredYTo(float y, float seconds);
  engine::Tween AlphaTo(float alpha, float seconds);

  bool feedbackShown_ = false;
  engine::Tween showHideSequence_;
  engine::Tween feedbackSequence_;
  std::shared_ptr<const device::ReviewInfo> reviewInfo_;
  engine::RoutineHandle requestRoutine_;
};

}  // namespace frame
