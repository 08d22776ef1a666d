#pragma once
// An entry of a shop: a list entry that is also the unlock view of its item
// in the controller's registry. Its select click raises OnShopClickAction
// (with the button) before OnClickAction (with the item). Refresh stores
// the advertisement counts until the item is purchased; the refresh that
// reaches the requirement marks it purchased, hides the locked graphics and
// raises OnItemBoughtAction. Destroying the button unregisters it.

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/unlock/unlock_view.h"
#include "idle/shop/list_item_button.h"

namespace idle {

class ShopItemButton : public ListItemButton, public frame::IUnlockView {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> m_lockedGraphics;
  // Optional: the item's name under its icon (placeholder icons look alike).
  engine::Ref<engine::Text> m_label;

  bool m_isPurchased = false;
  int m_currentAmount = 0;
  int m_maxAmount = 0;
  const frame::ShopItem* m_item = nullptr;
  engine::Event<ShopItemButton&> OnShopClickAction;
  engine::Event<const frame::ShopItem*> OnItemBoughtAction;

  void SetIdentifier(int index) { identifier_ = index; }
  // Purchased or not, locked graphics shown when not.
  void SetPurchased(bool purchased);
  // Raises the try-unlock action (the registry counts an advertisement or
  // completes a paid item).
  void TryUnlock() { tryUnlock_.Raise(*this); }

  std::string_view Name() const override { return {}; }
  int Id() const override { return identifier_; }
  Action& TryUnlockAction() override { return tryUnlock_; }
  Action& SecondAction() override { return second_; }
  Action& RemovedAction() override { return removed_; }
  void Refresh(int current, int required) override;

  void OnDestroy() override;

 protected:
  void OnSelectClicked() override;

 private:
  int identifier_ = -1;
  Action tryUnlock_;
  Action second_;
  Action removed_;
};

}  // namespace idle
