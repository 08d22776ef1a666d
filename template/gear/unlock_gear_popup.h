#pragma once
// The popup a gear pedestal opens: the gear's picture, name and advertisement
// count, and a buy button that asks for a rewarded advertisement. Each one
// granted counts toward the gear's unlock; once it is unlocked the popup logs
// the purchase and closes.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"
#include "frame/unlock/unlock_view.h"
#include "template/gear/gear_data.h"

namespace tmpl {

class CubraToolBar;

class UnlockGearPopup : public frame::BasePopup {
 public:
  static constexpr const char* kUnlockEventPrefix = "rw_buy_gear";

  // Scene data.
  engine::Ref<engine::Image> m_previewImage;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_adAmount;
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<CubraToolBar> m_toolBar;
  // {0} advertisements watched, {1} needed.
  std::string m_adAmountFormat = "{0}/{1}";

  void Init() override;
  void Show() override;
  void Hide() override;

  // The view (a pedestal) whose item is offered, and the gear's data.
  void SetUp(frame::IUnlockView& view, GearToolData& data);
  void OnRewardedSuccess();
  void RequestRewarded();

  const std::string& counterText() const { return counter_; }

 private:
  void RefreshCounter();

  GearToolData* m_currentToolData = nullptr;
  frame::IUnlockView* view_ = nullptr;
  engine::ScopedConnection viewRemoved_;
  engine::ScopedConnection cancelClick_;
  engine::ScopedConnection buyClick_;
  std::string counter_;
};

}  // namespace tmpl
