#pragma once
// Answers a wallet's purchase failure: coins or gems short show their toast
// and open the free popup's coin or gem offer; cups short show the cups
// toast. Subscribes, when created, to each wallet it is given.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "frame/economy/money_controller.h"
#include "frame/toast/ui_notify.h"
#include "idle/rewards/free_popup.h"

namespace idle {

class NotEnoughCurrencyHandler : public engine::Component {
 public:
  // Scene data, each optional.
  engine::Ref<frame::MoneyController> m_coin;
  engine::Ref<frame::MoneyController> m_gem;
  engine::Ref<frame::MoneyController> m_cup;
  engine::Ref<FreePopup> m_freePopup;
  std::string m_notEnoughCupsText = frame::UINotify::NOT_ENOUGH_CUP;

  void Awake() override;

  void OnCoinsShort();
  void OnGemsShort();
  void OnCupsShort();

 private:
  void OfferFree(int id);

  engine::ConnectionSet connections_;
};

}  // namespace idle
