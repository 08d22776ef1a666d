#pragma once
// What the skin shop and the wing shop share: they work on the skin
// controller a binder hands them, show the name in the colour of its
// advertisement count (or animated for the dearest items), offer the
// height-money price or the advertisement counter, and complete a purchase
// with a rewarded advertisement.
//
// Name: price above 100000 or ad amount above 3 animate the name;
// otherwise it is plain in kNameColours[max(ad amount - 1, 0)].
//
// Purchase: a rewarded advertisement of the shop's placement. On reward a
// priced item is charged (only now, so a failed advertisement costs
// nothing) and the clicked button's try-unlock runs (one advertisement
// counted, or a paid item completed); an item owned afterwards logs the
// shop's event with the button's list index. A failed advertisement shows
// the watch-video-failed toast and changes nothing.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "frame/ad_requests/ad_placement.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/shop/shop_list_display_popup.h"

namespace idle {

class LooksShopPopup : public ShopListDisplayPopup, public ISkinControllerUser {
 public:
  static constexpr double kAnimatedPrice = 100000.0;  // above: animated name
  static constexpr int kAnimatedAdAmount = 3;          // above: animated name
  // White, gold, cyan.
  static constexpr std::array<engine::Color, 3> kNameColours = {
      engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
      engine::Color{0.9607843f, 0.7490196f, 0.011764706f, 1.0f},
      engine::Color{0.0f, 1.0f, 1.0f, 1.0f}};
  // The animated name and the counter of advertisements watched.
  static constexpr std::string_view kAnimatedNameFormat = "<rainb>{}</rainb>";
  static constexpr std::string_view kAdCounterFormat = "{}/{}";
  // Parameter of the purchase event: the button's list index.
  static constexpr std::string_view kIndexParam = "item_index";

  // Scene data.
  engine::Ref<engine::GameObject> m_moneyBuy;
  engine::Ref<engine::GameObject> m_adWatch;
  engine::Ref<engine::Text> m_adAmount;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }

  void Purchase() override;
  void AfterPurchase() override;

  bool selectedPriced() const { return priced_; }

 protected:
  virtual frame::AdPlacement PurchasePlacement() const = 0;
  virtual std::string PurchaseEventName(std::string_view location) const = 0;

  void ShowShopItem(const frame::ShopItem& item) override;

 private:
  void ShowName(const frame::ShopItem& item);
  void ShowAdCounter();
  void OnRewarded(engine::Ref<ShopItemButton> button, const frame::ShopItem* item);

  frame::SkinController* controller_ = nullptr;
  bool priced_ = false;
};

}  // namespace idle
