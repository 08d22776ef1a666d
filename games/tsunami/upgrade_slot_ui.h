#pragma once
// The popup that sells the next slot of the player's base, for money or a
// rewarded advertisement (rw_upgrade_base). The price of the next slot is
// 1.67^(slot count - 10) x 30,000 in single precision, truncated
// (saturated at the 64-bit limit), both when the popup is set up and after
// every purchase, so prices keep rising.
//
// Once every slot object of the base is unlocked the popup shows its full
// view and both buttons do nothing. A purchase unlocks the slot through
// the brainrot manager (which saves the count), closes the popup and logs
// "upgrade_base_with_coin_game_{0}" or "rw_upgrade_base_game_{0}" with
// "base_level" = the new slot count. Closing asks for the
// inter_close_popup interstitial (not forced).
//
// Trace: "game slot_unlocked <count>".

#include <cstdint>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/manager/brainrot_manager.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace tsunami {

class UpgradeSlotUI : public g67::G67_ClosingPopup {
 public:
  static constexpr float kPriceRate = 1.67f;
  static constexpr float kPriceBase = 30000.0f;
  static constexpr int kFreeSlots = 10;

  // Scene data.
  engine::Ref<engine::Text> m_beforeSlot;
  engine::Ref<engine::Text> m_afterSlot;
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::Button> m_purchaseSlot;
  engine::Ref<engine::Button> m_adPurchaseSlot;
  engine::Ref<frame::MoneyController> m_moneyController;
  engine::Ref<brainrot::Brainrot_BaseManager> m_playerBase;
  engine::Ref<brainrot::BrainrotManager> m_dataController;
  engine::Ref<engine::GameObject> m_slotFull;
  engine::Ref<engine::GameObject> m_info;
  std::int64_t m_currentMoney = 0;

  void Init() override;
  void Refresh();
  void BuyWithMoney();
  void BuyWithAd();
  void Upgrade(bool isAds);
  // Every slot object of the player's base is unlocked.
  bool AllUnlocked() const;
  static std::int64_t PriceFor(int slotCount);

 private:
  void SetPrice();

  engine::ConnectionSet clicks_;
};

// The popup laid out in code: the count now and after, the price on the
// money button, the advertisement button and the full view.
UpgradeSlotUI& BuildUpgradeSlotPopup(engine::Transform& canvas);

}  // namespace tsunami
