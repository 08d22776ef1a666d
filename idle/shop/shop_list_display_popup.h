#pragma once
// Base of the shops: a list popup of sellable items with a name, a price and
// one select button whose meaning follows the selected item (equip an owned
// item, buy a priced one, watch an advertisement for an ad-unlock one).
//
// BuildList makes one ShopItemButton per item from m_buttonTemplate under
// the content, registers it with the item's unlock registry (paid when the
// price is above 0) and shows the equipped item. A button's click records
// it as the clicked button, then shows its item. When the registry
// completes an item (its button turns purchased) the shop celebrates,
// shows, equips and previews it at once.
//
// The select button: nothing for the equipped item; an owned item is
// equipped and previewed; an item not owned is offered through Purchase
// when it is free or the height wallet can pay its price. The price is only
// checked here; the shop that completes the purchase charges it
// (ChargePrice) when the purchase really happens. Not enough money raises
// the wallet's purchase-failure event and offers nothing; without a height
// wallet in the scene the purchase is refused with an error line.
//
// While open the shop shows the medium rectangle; hiding it requests the
// interstitial inter_close_popup.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/settings/shop_data.h"
#include "idle/shop/list_display_popup.h"
#include "idle/shop/shop_item_button.h"

namespace idle {

class ShopListDisplayPopup : public ListDisplayPopup {
 public:
  // Scene data.
  engine::Ref<engine::Text> m_price;
  engine::Ref<engine::Text> m_name;
  // Builds one entry; the object must carry a ShopItemButton.
  engine::Prefab m_buttonTemplate;
  engine::Ref<engine::Button> m_selectButton;
  engine::Ref<engine::GameObject> m_selectedGraphic;  // owned and equipped
  engine::Ref<engine::GameObject> m_selectGraphic;    // owned, not equipped
  engine::Ref<engine::GameObject> m_purchaseGraphic;  // not owned

  void BuildList() override;
  void HookButtons() override;
  // Ignores none and the selected item; else ShowShopItem.
  void ShowItem(const frame::DisplayItem* item) override;

  virtual void Purchase() = 0;
  virtual void AfterPurchase() {}
  // Selected = item, equip, preview, refresh the graphics.
  virtual void Select(const frame::ShopItem* item);
  virtual void EquipCurrent() = 0;
  virtual bool IsOwned(const frame::ShopItem* item) const = 0;
  virtual bool IsEquipped(const frame::ShopItem* item) const = 0;
  virtual void Preview(const frame::ShopItem* item) = 0;
  virtual void SetupButton(ShopItemButton& button, const frame::ShopItem* item, int index);

  // The select button's click.
  void OnSelectClicked();

  void Show() override;
  void Hide() override;

  const frame::ShopItem* selectedItem() const { return selected_; }
  const frame::ShopItem* lastChosenItem() const { return lastChosen_; }
  ShopItemButton* clickedButton() const { return clicked_.Get(); }
  const std::vector<engine::Ref<ShopItemButton>>& buttons() const { return buttons_; }
  bool selectedOwned() const { return owned_; }
  bool selectedEquipped() const { return equipped_; }

 protected:
  // The shop's items in list order (their positions are the item ids).
  virtual std::vector<const frame::ShopItem*> Items() const = 0;
  virtual const frame::ShopItem* EquippedItem() const = 0;
  virtual void RegisterUnlockView(ShopItemButton& button, bool paid) = 0;

  // Base showing of an item: preview, price text, selected, graphics.
  virtual void ShowShopItem(const frame::ShopItem& item);
  // The registry completed the item: confetti, show, equip, preview.
  virtual void OnItemBought(const frame::ShopItem* item);
  // Owned and equipped flags of the selected item read again, graphics
  // switched by them.
  void RefreshGraphics();

  // Free items pass; a priced one needs the height wallet to cover it (a
  // shortfall raises its purchase-failure event). Charges nothing.
  bool CanPay(const frame::ShopItem& item) const;
  // Charges a priced item on the height wallet; false (nothing charged)
  // without the wallet or money enough.
  bool ChargePrice(const frame::ShopItem& item) const;

  // The animated-text component of the name, found when the list is built.
  engine::Ref<engine::AnimatedText> nameAnimation_;

 private:
  const frame::ShopItem* ItemOf(const frame::DisplayItem* item) const;

  const frame::ShopItem* selected_ = nullptr;
  const frame::ShopItem* lastChosen_ = nullptr;
  engine::Ref<ShopItemButton> clicked_;
  bool owned_ = false;
  bool equipped_ = false;
  std::vector<engine::Ref<ShopItemButton>> buttons_;
  engine::ConnectionSet connections_;
};

}  // namespace idle
