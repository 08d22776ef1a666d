#pragma once
// The skin unlock popup, opened by a skin stand: the stand's skin for
// rewarded advertisements (rw_buy_skin), and for money as well when the skin
// has a price. It works on the skin controller a binder (or the skin stand
// manager) hands it.
//
// Prepare shows the icon and the name (animated above price 100000 or ad
// amount 2), and either the price (m_moneyBuy) or the stand's counter
// "current/required" (m_adWatch).
//
// Buy: a rewarded advertisement; on the reward a priced skin is charged from
// m_moneyController (short: nothing more happens, the skin stays locked),
// then the stand's try-unlock action of the registry runs (a priced skin is
// unlocked at once, another counts one advertisement), the counter or price
// is shown again, and once the controller owns the skin the popup logs
// "rw_buy_skin_in_map_game_<game>" (skin_index) and hides. A failed
// advertisement shows the watch-video-failed toast and changes nothing.
//
// Shown with the medium rectangle; hiding restores the banner and requests
// the interstitial inter_close_popup. With the rewarded-button switch off
// the buy button is hidden (the popup then cannot buy).

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "frame/settings/shop_data.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/zones/skin_unlock_zone.h"

namespace idle {

class UnlockSkinPopup : public frame::BasePopup, public ISkinControllerUser {
 public:
  static constexpr double kAnimatedPrice = 100000.0;  // above: animated name
  static constexpr int kAnimatedAdAmount = 2;          // above: animated name
  static constexpr std::string_view kSkinIndexParam = "skin_index";

  // Scene data.
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_moneyPrice;
  engine::Ref<engine::Text> m_adAmount;  // "current/required"
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<frame::MoneyController> m_moneyController;  // pays priced skins
  const frame::SkinShopData* m_currentSkinShopData = nullptr;
  engine::Ref<engine::GameObject> m_adWatch;
  engine::Ref<engine::GameObject> m_moneyBuy;
  engine::Ref<engine::AnimatedText> m_textAnim;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  // Offers the stand's skin; called by the skin stand manager before Show.
  void Prepare(SkinUnlockZone& stand);
  void Buy();

  bool priced() const { return m_priced; }
  SkinUnlockZone* stand() const { return m_stand.Get(); }

 private:
  void OnAdRewarded(const engine::Ref<SkinUnlockZone>& stand, const frame::SkinShopData* skin);
  void ShowOffer();
  void ShowBuyButton();

  engine::Ref<SkinUnlockZone> m_stand;
  bool m_priced = false;
  frame::SkinController* controller_ = nullptr;
  engine::ConnectionSet buttons_;
};

}  // namespace idle
