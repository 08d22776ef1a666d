/*
 * Runs one button view: setup stores the click action and empties the fill, Show and Hide drive
 * parallel tweens for the group's alpha and the label's x, and Click runs the stored action. Both
 * tween handles are members, so a new fade, a hiding click or a disable can stop the ones still
 * running.
 */
#include "gameplay/interact/button_indicator.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "frame/hub/utils_ui_controller.h"

namespace gameplay {

// Copies the scene references only. The click action, tweens and connection stay with the source;
// the copy's Awake reads its own label start and connects its own button.
ButtonIndicator::ButtonIndicator(const ButtonIndicator& other)
    : Component(other),
      canvasGroupDisplay(other.canvasGroupDisplay),
      rectText(other.rectText),
      nameText(other.nameText),
      adsIcon(other.adsIcon),
      fill(other.fill),
      button(other.button) {}

void ButtonIndicator::Awake() {
  // Read when the view is made, before any show can move the label.
  if (engine::RectTransform* label = rectText.Get()) labelStartX_ = label->anchoredPosition().x;
  if (engine::Button* b = button.Get()) {
    click_ = b->onClick().Connect([this] { Click(); });
  }
}

void ButtonIndicator::OnDisable() { StopFades(); }

void ButtonIndicator::StopFades() {
  alphaFade_.Kill();
  labelMove_.Kill();
}

void ButtonIndicator::Setup(std::string_view name, std::function<void()> action,
                            bool hideOnClick, const engine::Color& color) {
  SetupAction(std::move(action), hideOnClick, color);
  SetName(name);
}

void ButtonIndicator::SetupAction(std::function<void()> action, bool hideOnClick,
                                  const engine::Color& color) {
  hideOnClick_ = hideOnClick;
  action_ = std::move(action);
  ResetFill();
  if (engine::Text* label = nameText.Get()) label->SetColor(color);
}

void ButtonIndicator::SetName(std::string_view name) {
  if (engine::Text* label = nameText.Get()) label->SetText(name);
}

void ButtonIndicator::ResetFill() {
  if (engine::Image* image = fill.Get()) image->SetFillAmount(0.0f);
}

void ButtonIndicator::Show(bool hasAds) {
  engine::CanvasGroup* group = canvasGroupDisplay.Get();
  if (!group) {
    engine::Log::Warning(gameObject().name(), "the button has no canvas group to show");
    return;
  }
  if (engine::GameObject* icon = adsIcon.Get()) icon->SetActive(hasAds);
  StopFades();
  // A later show without advertisements switches the button on again here.
  if (!frame::Utils_UIController::on_off_reward_button) gameObject().SetActive(!hasAds);
  group->SetAlpha(0.0f);
  alphaFade_ = engine::tween::Fade(*group, 1.0f, kFadeSeconds);
  if (engine::RectTransform* label = rectText.Get()) {
    // The slide restarts from 0 wherever an interrupted one stopped. A label that started at x =
    // 20 moves from 0 to 20, its y unchanged.
    label->SetAnchoredPosition({0.0f, label->anchoredPosition().y});
    labelMove_ = engine::tween::AnchorPosX(*label, labelStartX_, kFadeSeconds);
  }
}

void ButtonIndicator::Hide(std::function<void()> callback) {
  engine::CanvasGroup* group = canvasGroupDisplay.Get();
  if (!group) {
    engine::Log::Warning(gameObject().name(), "the button has no canvas group to hide");
    return;
  }
  StopFades();
  // The exact comparison works because Show and Click set alpha to 0 directly; after a hiding
  // click, Hide therefore finishes without a fade.
  if (group->alpha() == 0.0f) {
    if (callback) callback();
    return;
  }
  alphaFade_ = engine::tween::Fade(*group, 0.0f, kFadeSeconds);
  if (engine::RectTransform* label = rectText.Get()) {
    labelMove_ = engine::tween::AnchorPosX(*label, 0.0f, kFadeSeconds);
    // The callback goes on one tween only, so that it is not run twice; both tweens last equally
    // long, and the alpha fade carries it when there is no label.
    labelMove_.OnComplete(std::move(callback));
  } else {
    alphaFade_.OnComplete(std::move(callback));
  }
}

void ButtonIndicator::Click() {
  ResetFill();
  // Hiding comes before the action, so that a Show called by the action is not undone.
  if (hideOnClick_) {
    if (engine::CanvasGroup* group = canvasGroupDisplay.Get()) {
      StopFades();
      group->SetAlpha(0.0f);
    }
  }
  if (action_) {
    // The action may set this button up again; run a copy.
    const std::function<void()> action = action_;
    action();
  }
}

}  // namespace gameplay
