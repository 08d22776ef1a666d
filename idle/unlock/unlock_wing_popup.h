#pragma once
// The wing unlock popup, opened by a wing stand: the stand's wing of the
// progress manager's wing list for gems. Buying pays the gem price from the
// gem wallet (short: its OnPurchaseFailure, nothing bought) and completes
// the wing in the manager's wing registry, which owns it and hides its
// stands; then the popup hides. A plain popup: no medium rectangle, no
// interstitial, no advertisement button. Wing indices above 15 show an
// animated name.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "frame/settings/shop_data.h"
#include "frame/unlock/unlock_view.h"

namespace idle {

class UnlockWingPopup : public frame::BasePopup {
 public:
  static constexpr int kAnimatedAboveIndex = 15;

  // Scene data.
  engine::Ref<engine::Image> m_wingImage;
  engine::Ref<engine::Text> m_wingName;
  engine::Ref<engine::Text> m_wingPrice;  // gems
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<frame::MoneyController> m_gemMoneyController;
  const frame::WingDisplayData* m_currentWingData = nullptr;
  engine::Ref<engine::AnimatedText> m_textAnim;

  void OnCreate() override;

  // Offers the stand's wing (its view id is the wing index); called by the
  // wing stand manager before Show.
  void Prepare(frame::IUnlockView& stand);
  void Buy();

  int wingIndex() const { return m_wingIndex; }

 private:
  int m_wingIndex = -1;  // the stand's
  engine::ConnectionSet buttons_;
};

}  // namespace idle
