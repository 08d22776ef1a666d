#pragma once
// In-game buttons that open the hub's skin and wing shops. The popup is
// looked up at the click, because the hub's UI controller holds it only
// once the climb game has set it (and not at all in a scene started on its
// own): without the controller or the popup a click logs a warning and does
// nothing else.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/popup/base_popup.h"

namespace gameplay {

class HubPopupButton : public engine::Component {
 public:
  // Binds the click (clickButton, or a button on this object).
  void Awake() override;
  // What a click does: shows the popup when there is one.
  void OpenPopup();

  engine::Ref<engine::Button> clickButton;

 protected:
  virtual frame::BasePopup* PopupOf(const frame::HomeUIController& hub) const = 0;
  virtual std::string_view PopupName() const = 0;

 private:
  engine::ConnectionSet connections_;
};

class SkinButtonGame : public HubPopupButton {
 protected:
  frame::BasePopup* PopupOf(const frame::HomeUIController& hub) const override {
    return hub.skinPopup.Get();
  }
  std::string_view PopupName() const override { return "skin"; }
};

class WingButtonGame : public HubPopupButton {
 protected:
  frame::BasePopup* PopupOf(const frame::HomeUIController& hub) const override {
    return hub.wingPopup.Get();
  }
  std::string_view PopupName() const override { return "wing"; }
};

}  // namespace gameplay
