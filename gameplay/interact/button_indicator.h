#pragma once
// One interact button's view: a canvas group faded in and out, a label that
// slides from x = 0 to its start x as it shows, an advertisement icon, a
// hold-to-fill image reset on every setup and click, and the click action.
//
// Show fades the group from 0 to 1 and slides the label in, 0.3 s on game
// time; Hide fades out and slides the label to 0, then runs its callback
// (at once when the button is already invisible). A fade asked for while
// another runs replaces it. While the rewarded buttons are off
// (Utils_UIController::on_off_reward_button), a button showing the
// advertisement icon is switched off instead. Without a canvas group Show
// and Hide do nothing (and the callback is not run).
//
// Scene data: set the references before the component awakes; `button`
// (optional) is the button whose click runs Click.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace gameplay {

class ButtonIndicator : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::CanvasGroup> canvasGroupDisplay;
  engine::Ref<engine::RectTransform> rectText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> adsIcon;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Button> button;

  ButtonIndicator() = default;
  ButtonIndicator(const ButtonIndicator& other);

  virtual void Setup(std::string_view name, std::function<void()> action, bool hideOnClick,
                     const engine::Color& color);
  virtual void SetupAction(std::function<void()> action, bool hideOnClick,
                           const engine::Color& color);
  virtual void ResetFill();

  void Show(bool hasAds);
  void Hide(std::function<void()> callback = {});
  template <typename T>
  void Hide(std::function<void(T)> callback, T argument) {
    Hide([callback = std::move(callback), argument] {
      if (callback) callback(argument);
    });
  }
  void Click();
  void SetName(std::string_view name);

  float labelStartX() const { return labelStartX_; }
  bool hideOnClick() const { return hideOnClick_; }
  bool hasAction() const { return static_cast<bool>(action_); }

  void Awake() override;
  void OnDisable() override;

 private:
  void StopFades();

  float labelStartX_ = 0.0f;
  bool hideOnClick_ = false;
  std::function<void()> action_;
  engine::Tween alphaFade_;
  engine::Tween labelMove_;
  engine::ScopedConnection click_;
};

}  // namespace gameplay
