#pragma once
// The pet unlock popup, opened by a pet stand: the stand's pet for gems or
// for rewarded advertisements. Each completed unlock gives one more pet
// through the hatching popup's reveal (HatchEggPopup::GivePet) and starts
// the stand's count again; the count lives in the stand for the scene.
//
// Advertisements (rw_buy_pet): each reward counts one on the stand; the one
// that reaches the pet's ad amount logs "rw_buy_pet_game_<game>" (pet_id),
// gives the pet, sets the count to 0 and hides. The counter shows
// "current/required" after every reward. This path does not check the bag.
// A failed advertisement shows the watch-video-failed toast and counts
// nothing.
//
// Gems: refused silently when the bag is full (the inventory shows its
// toast) or the gem wallet cannot pay (its OnPurchaseFailure); otherwise
// logs "buy_pet_with_gem_game_<game>" (pet_id), gives the pet and hides.
//
// Shown with the medium rectangle; hiding restores the banner and requests
// the interstitial inter_close_popup. With the rewarded-button switch off
// the advertisement button is hidden.

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/records/pet_data.h"
#include "idle/zones/pet_unlock_zone.h"

namespace idle {

class UnlockPetPopup : public frame::BasePopup {
 public:
  static constexpr int kAnimatedRarity = 4;
  static constexpr std::string_view kPetIdParam = "pet_id";

  // Scene data.
  engine::Ref<engine::Image> m_petImage;
  engine::Ref<engine::Text> m_petName;
  engine::Ref<engine::Text> m_petPrice;  // gems
  engine::Ref<engine::Text> m_petAdAmount;  // "current/required"
  engine::Ref<engine::Button> m_buyWithGemButton;
  engine::Ref<engine::Button> m_buyWithAdsButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<frame::MoneyController> m_gemMoneyController;
  const PetItem* m_petData = nullptr;  // the offered pet
  engine::Ref<HatchEggPopup> m_hatchPopup;
  engine::Ref<engine::AnimatedText> m_textAnim;

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  // Offers the stand's pet; called by the pet stand manager before Show.
  void Prepare(PetUnlockZone& stand);
  void BuyWithAds();
  void BuyWithGems();

  PetUnlockZone* stand() const { return m_stand.Get(); }

 private:
  void OnAdRewarded(const engine::Ref<PetUnlockZone>& stand);
  void ShowCounter();
  void ShowAdButton();

  engine::Ref<PetUnlockZone> m_stand;
  engine::ConnectionSet buttons_;
};

}  // namespace idle
