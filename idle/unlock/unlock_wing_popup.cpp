/*
 * Sells one wing for gems. Prepare turns the stand's id into an entry of the progress manager's
 * wing list and fills the popup from it. It keeps the index and the entry but not the stand, so
 * Buy needs nothing more from the stand: it pays from the gem wallet and completes that index in
 * the wing registry.
 */
#include "idle/unlock/unlock_wing_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/economy/money_view.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/unlock/unlock_name.h"

namespace idle {

void UnlockWingPopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* buy = m_buyButton.Get()) buttons_.Connect(buy->onClick(), [this] { Buy(); });
  if (engine::Button* cancel = m_cancelButton.Get()) {
    buttons_.Connect(cancel->onClick(), [this] { Hide(); });
  }
}

void UnlockWingPopup::Prepare(frame::IUnlockView& stand) {
  m_wingIndex = stand.Id();
  // Cleared before the checks, so that after a failed Prepare Buy finds no wing instead of selling
  // the one offered before.
  m_currentWingData = nullptr;
  const IdleProgressManager* progress = IdleProgressManager::Instance();
  const frame::SO_WingShopData* wings = progress ? progress->m_wingShopData : nullptr;
  if (!wings || m_wingIndex < 0 ||
      m_wingIndex >= static_cast<int>(wings->m_wingShopItemData.size())) {
    engine::Log::Error(gameObject().name(), "wing {} is none of the wing list: nothing offered",
                       m_wingIndex);
    return;
  }
  const frame::WingDisplayData& wing = wings->m_wingShopItemData[static_cast<std::size_t>(m_wingIndex)];
  m_currentWingData = &wing;
  if (engine::Image* icon = m_wingImage.Get()) icon->SetSprite(wing.m_displayIcon);
  // The limit is exclusive: index 15 is plain, 16 is animated.
  ShowUnlockName(m_wingName.Get(), m_textAnim.Get(), wing.m_itemName,
                 m_wingIndex > kAnimatedAboveIndex);
  if (engine::Text* price = m_wingPrice.Get()) {
    frame::MoneyView::FormatMoney(wing.m_gemPrice, *price, true);
  }
}

void UnlockWingPopup::Buy() {
  if (!m_currentWingData) {
    engine::Log::Warning(gameObject().name(), "no wing prepared: nothing to buy");
    return;
  }
  frame::MoneyController* gems = m_gemMoneyController.Get();
  IdleProgressManager* progress = IdleProgressManager::Instance();
  frame::WingUnlockRegistry* registry = progress ? progress->WingUnlocks() : nullptr;
  // Wallet and registry are both required before TrySpend; otherwise gems could be taken for a
  // wing that nothing records as unlocked.
  if (!gems || !registry) {
    engine::Log::Error(gameObject().name(), "no gem wallet or wing registry: wing {} is not sold",
                       m_wingIndex);
    return;
  }
  if (!gems->TrySpend(m_currentWingData->m_gemPrice)) return;
  registry->Complete(m_wingIndex);
  Hide();
}

}  // namespace idle
