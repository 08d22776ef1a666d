// The pet, skin and wing unlock popups opened by walking into their stands,
// against the device stand-ins: the real ads facade (a rewarded
// advertisement pauses the game while it plays and rewards as it closes),
// analytics, the medium rectangle, toasts and the wallets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/toast/ui_notify.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "idle/unlock/wing_zone_manager.h"
#include "tests/idle/zone_fixture.h"

namespace idle::testing {
namespace {

// Drives the pet, skin and wing unlock popups from the walk into a stand to the item being owned.
// SetUp builds the three popups and a manager with three stands for each, then the tests enter a
// stand, press the popup's buttons and compare texts, wallets, logged events and toasts. The
// stands and popups share the fixture's wallets, and the skin side also shares the progress
// manager's static skin controller. An advertisement pauses the game, so a test has to step until
// it closes before it reads the outcome or walks on.
class UnlockPopupTest : public ZoneFixture {
 protected:
  void SetUp() override {
    ZoneFixture::SetUp();
    // Set before AssignPets hands the pets out: pet 26 costs 3 advertisements or 40 gems, and pet
    // 24 is the rare one for the animated name test.
    pets_.m_petItems[26].m_itemAdAmount = 3;
    pets_.m_petItems[26].m_gemPrice = 40;
    pets_.m_petItems[24].m_rarityIndex = 4;
    StartAds();
    frame::SkinController& controller = IdleProgressManager::CubraSkinController;
    Build([&] {
      petPopup_ = &BuildUnlockPetPopup(*canvas_);
      petPopup_->m_gemMoneyController = engine::Ref<frame::MoneyController>(gems_);
      petPopup_->m_hatchPopup = engine::Ref<HatchEggPopup>(hatch_);
      skinPopup_ = &BuildUnlockSkinPopup(*canvas_);
      skinPopup_->m_moneyController = engine::Ref<frame::MoneyController>(coins_);
      skinPopup_->SetSkinController(&controller);
      wingPopup_ = &BuildUnlockWingPopup(*canvas_);
      wingPopup_->m_gemMoneyController = engine::Ref<frame::MoneyController>(gems_);

      // Rows lie 20 apart in z and stands 8 apart in x, well beyond the 2-wide trigger boxes, so
      // one walk enters one stand.
      pets = &Stands<PetZoneManager, PetUnlockZone>("Pets", 0.0f);
      pets->m_petPopup = engine::Ref<UnlockPetPopup>(petPopup_);
      skins = &Stands<SkinZoneManager, SkinUnlockZone>("Skins", 20.0f);
      skins->m_skinPopup = engine::Ref<UnlockSkinPopup>(skinPopup_);
      skins->SetSkinController(&controller);
      wings = &Stands<WingZoneManager, WingUnlockZone>("Wings", 40.0f);
      wings->m_wingPopup = engine::Ref<UnlockWingPopup>(wingPopup_);
    });
    Frames(1);
    // The tests pick stands by position: index 0 is pet 26, skin 2 and wing 3, index 1 is pet 24,
    // skin 5 and wing 16, index 2 is pet 25, skin 6 and wing 15.
    pets->AssignPets({26, 24, 25});
    skins->AssignSkins({2, 5, 6});
    wings->AssignWings({3, 16, 15});
  }

  // A manager at z with three stands at x = 0, 8, 16.
  template <typename M, typename Z>
  M& Stands(const std::string& name, float z) {
    engine::GameObject& root = Create(name);
    for (int i = 0; i < 3; ++i) {
      MakeZone<Z>(name + std::to_string(i), &root.transform(), {8.0f * static_cast<float>(i), 0.0f, z});
    }
    // Added after its stands exist, since nothing here passes them over: the manager has to find
    // them among the children of its object.
    return root.AddComponent<M>();
  }

  // Walks into the stand (and out again).
  void Enter(const engine::Component& stand) {
    Walk(stand);
    // Leaving does not close the popup, as callers check isShow right after this. It also makes
    // the next Enter a new entry, even into the same stand.
    WalkOut();
  }
  // Presses a button and lets a rewarded advertisement play to its end.
  void PressAndWatch(engine::Button& button) {
    button.onClick().Raise();
    Frames(2);
    UntilClosed();
    // Callers press several times in a row, so the next rewarded advertisement has to be loaded
    // before this returns.
    StepUntil([] { return frame::AdsFormatState::reward_status == frame::ads_status::loaded; });
  }
  // Gives the first parameter of that name holding a 64-bit integer. A missing parameter, or one
  // of another type, fails the test and gives -1, which matches no id used here.
  static std::int64_t IntParam(const device::LoggedAnalyticsEvent& e, std::string_view name) {
    if (e.parameters) {
      for (const auto& p : *e.parameters) {
        if (p.name != name) continue;
        if (const auto* v = std::get_if<std::int64_t>(&p.value)) return *v;
      }
    }
    ADD_FAILURE() << "no integer parameter " << name << " in " << e.name;
    return -1;
  }
  // Takes one of the GameConstants name builders and fills in the running mini-game's log name,
  // for example rw_buy_pet_game_minigame_climb. The name is read at the call, so the mini-game
  // must already be playing.
  static std::string Event(std::string (*format)(std::string_view)) {
    return format(frame::MiniGameRegistry::CurrentLogName());
  }
  // False both when the rectangle has no state at all and when it has one but is hidden.
  static bool MRecShown() {
    auto state = Mediation().MRecState("local-mrec");
    return state && state->visible;
  }

  UnlockPetPopup* petPopup_ = nullptr;
  UnlockSkinPopup* skinPopup_ = nullptr;
  UnlockWingPopup* wingPopup_ = nullptr;
  PetZoneManager* pets = nullptr;
  SkinZoneManager* skins = nullptr;
  WingZoneManager* wings = nullptr;
};

TEST_F(UnlockPopupTest, APetOfThreeAdvertisementsComesWithTheThirdAndTheCountStartsAgain) {
  Enter(*pets->m_petZones[0]);
  ASSERT_TRUE(petPopup_->isShow);
  EXPECT_EQ(petPopup_->stand(), pets->m_petZones[0].Get());
  EXPECT_EQ(petPopup_->m_petAdAmount->text(), "0/3");
  EXPECT_EQ(petPopup_->m_petPrice->text(), "40");
  // Compared as a difference, so the pets already in the inventory do not matter.
  const int before = PetsOwned(26);
  const std::string event = Event(&frame::GameConstants::GetRewardedBuyPetEvent);

  std::vector<std::string> counters;
  for (int i = 0; i < 3; ++i) {
    PressAndWatch(*petPopup_->m_buyWithAdsButton);
    // The third reward has closed the popup by now, but its text can still be read: the count went
    // back to 0/3 instead of stopping at 3/3.
    counters.push_back(petPopup_->m_petAdAmount->text());
    if (i < 2) {
      EXPECT_EQ(PetsOwned(26), before);
    }
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
  EXPECT_EQ(PetsOwned(26), before + 1);
  EXPECT_EQ(pets->m_petZones[0]->m_currentAdAmount, 0);
  EXPECT_FALSE(petPopup_->isShow);
  // One event for three advertisements: it marks the pet being given, not each view.
  ASSERT_EQ(CountEvent(event), 1);
  EXPECT_EQ(event, "rw_buy_pet_game_minigame_climb");
  EXPECT_EQ(IntParam(LastEvent(event), UnlockPetPopup::kPetIdParam), 26);
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_buy_pet");
  EXPECT_DOUBLE_EQ(gems_->m_totalMoney, 0);
}

TEST_F(UnlockPopupTest, PetsForGemsRefuseAFullBagAndAShortWallet) {
  struct Case {
    const char* name;
    double gems;
    int bag;  // pets in the bag before
    // Expected.
    int given;
    double gemsAfter;
    int failures;
    std::string toast;  // the last toast, "" for none
  };
  // Pet 26 costs 40 gems. The full bag is refused with a toast and no charge, so 500 stays 500. A
  // wallet of 39 is one gem short and raises the purchase failure without a toast. With 100 gems
  // the pet is given and 60 remain.
  const Case cases[] = {
      {"bag of 60", 500, 60, 0, 500, 0, frame::UINotify::BAG_FULL},
      {"short of gems", 39, 0, 0, 39, 1, ""},
      {"enough gems", 100, 0, 1, 60, 0, ""},
  };
  const std::string event = Event(&frame::GameConstants::GetBuyPetWithGemEvent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The filler is another pet than the one for sale, so the count of pet 26 still shows just
    // what the purchase gave.
    if (c.bag > 0) inventory_->AddPet(Pet(3), 0, true, c.bag);
    gems_->m_totalMoney = c.gems;
    gemFailures_ = 0;
    // Toasts and events pile up over the cases, so each case measures from the counts before its
    // own purchase; the failure counter is simply set back to 0.
    const std::size_t toasts = Toasts().size();
    const int before = PetsOwned(26);
    const int events = CountEvent(event);
    Enter(*pets->m_petZones[0]);
    petPopup_->m_buyWithGemButton->onClick().Raise();
    Frames(1);
    EXPECT_EQ(PetsOwned(26) - before, c.given);
    EXPECT_DOUBLE_EQ(gems_->m_totalMoney, c.gemsAfter);
    EXPECT_EQ(gemFailures_, c.failures);
    EXPECT_EQ(CountEvent(event) - events, c.given);
    // A refusal leaves the popup open, a purchase closes it.
    EXPECT_EQ(petPopup_->isShow, c.given == 0);
    if (c.toast.empty()) {
      EXPECT_EQ(Toasts().size(), toasts);
    } else {
      // Without a new toast, back() below would read one from an earlier case or an empty list.
      ASSERT_GT(Toasts().size(), toasts);
      EXPECT_EQ(Toasts().back(), c.toast);
    }
    if (c.given > 0) {
      EXPECT_EQ(IntParam(LastEvent(event), UnlockPetPopup::kPetIdParam), 26);
    }
    // Empties the bag again, or the next case would be refused for space instead of gems.
    if (c.bag > 0) inventory_->RemovePets(Pet(3), 0, c.bag);
    petPopup_->Hide();
    UntilClosed();  // the close interstitial
  }
}

TEST_F(UnlockPopupTest, AnAdvertisementSkinCountsThroughTheRegistryAndHidesOnceOwned) {
  frame::SkinController& controller = IdleProgressManager::CubraSkinController;
  SkinUnlockZone& stand = *skins->m_skinZones[0];
  Enter(stand);
  ASSERT_TRUE(skinPopup_->isShow);
  // Skin 2 has a price of 0 and 3 advertisements, which selects the watch display and turns the
  // money display off.
  EXPECT_FALSE(skinPopup_->priced());
  EXPECT_TRUE(skinPopup_->m_adWatch->activeSelf());
  EXPECT_FALSE(skinPopup_->m_moneyBuy->activeSelf());
  EXPECT_EQ(skinPopup_->m_adAmount->text(), "0/3");
  const std::string event = Event(&frame::GameConstants::GetRewardedBuySkinInMapEvent);

  std::vector<std::string> counters;
  for (int i = 0; i < 3; ++i) {
    PressAndWatch(*skinPopup_->m_buyButton);
    counters.push_back(skinPopup_->m_adAmount->text());
  }
  // A skin's count stops at 3/3, where a pet's starts over.
  EXPECT_EQ(counters, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  // The popup's text and the registry must agree, because the registry is what the ownership below
  // rests on.
  EXPECT_EQ(controller.SkinUnlocks()->GetProgress(2)->current, 3);
  EXPECT_TRUE(controller.IsSkinOwned(2));
  EXPECT_FALSE(stand.gameObject().activeSelf());
  EXPECT_FALSE(skinPopup_->isShow);
  ASSERT_EQ(CountEvent(event), 1);
  EXPECT_EQ(event, "rw_buy_skin_in_map_game_minigame_climb");
  EXPECT_EQ(IntParam(LastEvent(event), UnlockSkinPopup::kSkinIndexParam), 2);
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_buy_skin");
}

TEST_F(UnlockPopupTest, APricedSkinIsChargedAfterTheAdvertisementAndStaysLockedWhenShort) {
  const frame::SkinController& controller = IdleProgressManager::CubraSkinController;
  SkinUnlockZone& stand = *skins->m_skinZones[1];  // skin 5, 500 coins
  Enter(stand);
  EXPECT_TRUE(skinPopup_->priced());
  EXPECT_TRUE(skinPopup_->m_moneyBuy->activeSelf());
  EXPECT_FALSE(skinPopup_->m_adWatch->activeSelf());
  EXPECT_EQ(skinPopup_->m_moneyPrice->text(), "500");

  // The advertisement plays to its end first and the wallet is asked afterwards: 400 does not
  // cover 500, so nothing is taken, one failure is raised and the skin stays locked.
  coins_->m_totalMoney = 400;
  PressAndWatch(*skinPopup_->m_buyButton);
  EXPECT_FALSE(controller.IsSkinOwned(5));
  EXPECT_TRUE(stand.gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(coins_->m_totalMoney, 400);
  EXPECT_EQ(coinFailures_, 1);
  // The second press below reuses this open popup without another walk into the stand.
  EXPECT_TRUE(skinPopup_->isShow);

  coins_->m_totalMoney = 800;
  // Raised directly instead of through PressAndWatch, so the wallet can be read while the
  // advertisement is still playing: 800 after two frames, 300 once it has closed.
  skinPopup_->m_buyButton->onClick().Raise();
  Frames(2);
  EXPECT_DOUBLE_EQ(coins_->m_totalMoney, 800) << "nothing is charged before the reward";
  UntilClosed();
  EXPECT_TRUE(controller.IsSkinOwned(5));
  EXPECT_DOUBLE_EQ(coins_->m_totalMoney, 300);
  EXPECT_FALSE(stand.gameObject().activeSelf());
  EXPECT_FALSE(skinPopup_->isShow);
}

TEST_F(UnlockPopupTest, FailedAdvertisementsToastAndCountNothing) {
  // The setting belongs to the mediation object, not to this test's popups, so it is turned back
  // at the end.
  Mediation().Settings().rewarded.displayFails = true;
  Enter(*pets->m_petZones[0]);
  PressAndWatch(*petPopup_->m_buyWithAdsButton);
  EXPECT_EQ(petPopup_->m_petAdAmount->text(), "0/3");
  EXPECT_EQ(pets->m_petZones[0]->m_currentAdAmount, 0);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), frame::GameConstants::WatchVideoFailedText);
  // Closes the pet popup and plays out its closing interstitial before the player walks to the
  // skin stand.
  petPopup_->Hide();
  UntilClosed();

  // The pet half already left a toast, so the skin half has to add one of its own.
  const std::size_t toasts = Toasts().size();
  Enter(*skins->m_skinZones[0]);
  PressAndWatch(*skinPopup_->m_buyButton);
  EXPECT_EQ(skinPopup_->m_adAmount->text(), "0/3");
  EXPECT_EQ(IdleProgressManager::CubraSkinController.SkinUnlocks()->GetProgress(2)->current, 0);
  EXPECT_GT(Toasts().size(), toasts);
  Mediation().Settings().rewarded.displayFails = false;
}

TEST_F(UnlockPopupTest, AWingForGemsIsOwnedThroughTheWingRegistryAndItsStandHides) {
  WingUnlockZone& stand = *wings->m_wingZones[0];  // wing 3
  gems_->m_totalMoney = 30;
  Enter(stand);
  ASSERT_TRUE(wingPopup_->isShow);
  EXPECT_EQ(wingPopup_->m_wingPrice->text(), "50");
  // No frames are stepped between the click and the checks: a wing purchase settles inside the
  // click, with no advertisement in between. 30 gems do not cover 50.
  wingPopup_->m_buyButton->onClick().Raise();
  EXPECT_EQ(gemFailures_, 1);
  EXPECT_FALSE(IdleProgressManager::IsWingOwned(3));
  EXPECT_TRUE(wingPopup_->isShow);

  gems_->m_totalMoney = 120;
  wingPopup_->m_buyButton->onClick().Raise();
  EXPECT_TRUE(IdleProgressManager::IsWingOwned(3));
  // The static query and the skin controller both have to report the wing after the one purchase.
  EXPECT_TRUE(IdleProgressManager::CubraSkinController.IsWingOwned(3));
  EXPECT_DOUBLE_EQ(gems_->m_totalMoney, 70);
  EXPECT_FALSE(stand.gameObject().activeSelf());
  EXPECT_FALSE(wingPopup_->isShow);
  EXPECT_EQ(RewardedShows(), 0);
}

TEST_F(UnlockPopupTest, PetAndSkinPopupsCarryTheMediumRectangleAndTheWingPopupDoesNot) {
  // The advertised flag covers two things that go together: the rectangle while the popup is open
  // and the interstitial as it closes.
  struct Case {
    const char* name;
    std::function<void()> open;
    frame::BasePopup* popup;
    bool advertised;
  };
  const std::vector<Case> cases = {
      {"pet", [&] { Enter(*pets->m_petZones[1]); }, petPopup_, true},
      {"skin", [&] { Enter(*skins->m_skinZones[0]); }, skinPopup_, true},
      {"wing", [&] { Enter(*wings->m_wingZones[1]); }, wingPopup_, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows from earlier cases stay in the log, so the increase is what counts: 1 for pet and
    // skin, 0 for the wing.
    const int inters = CountEvent("ads_inters_call_show");
    c.open();
    Frames(1);
    ASSERT_TRUE(c.popup->isShow);
    EXPECT_EQ(MRecShown(), c.advertised);
    c.popup->Hide();
    Frames(1);
    EXPECT_FALSE(MRecShown());
    EXPECT_EQ(CountEvent("ads_inters_call_show") - inters, c.advertised ? 1 : 0);
    if (c.advertised) {
      EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
    }
    // Ends the interstitial so the next case can walk; it is called after the wing popup too,
    // where none was shown.
    UntilClosed();
  }
}

TEST_F(UnlockPopupTest, WithoutTheRewardedButtonSwitchThePetAndSkinPopupsHideTheirAdButtons) {
  // A static switch that outlives the test. The fixture's TearDown turns it on again, even when an
  // assertion ends the test early.
  frame::Utils_UIController::on_off_reward_button = false;
  Enter(*pets->m_petZones[0]);
  EXPECT_FALSE(petPopup_->m_buyWithAdsButton->gameObject().activeSelf());
  EXPECT_TRUE(petPopup_->m_buyWithGemButton->gameObject().activeSelf());
  Enter(*skins->m_skinZones[0]);
  EXPECT_FALSE(skinPopup_->m_buyButton->gameObject().activeSelf());

  frame::Utils_UIController::on_off_reward_button = true;
  // The popups are the same objects as before, so opening them has to turn the hidden buttons back
  // on, not just leave them alone.
  Enter(*pets->m_petZones[1]);
  EXPECT_TRUE(petPopup_->m_buyWithAdsButton->gameObject().activeSelf());
  Enter(*skins->m_skinZones[1]);
  EXPECT_TRUE(skinPopup_->m_buyButton->gameObject().activeSelf());
}

TEST_F(UnlockPopupTest, TheDearestItemsShowAnAnimatedName) {
  struct Case {
    const char* name;
    const engine::Component* stand;
    const engine::AnimatedText* animation;
    const engine::Text* text;
    std::string shown;
    bool animated;
  };
  // Each popup gets its plain item last, so effects left over from an animated name would fail
  // that case. Every wing costs 50 gems here, so wings 16 and 15 differ by index and not by price.
  // For skins, either 3 advertisements or a price of 200000 is enough, while 500 with one
  // advertisement is not.
  const std::vector<Case> cases = {
      {"pet of rarity 4", pets->m_petZones[1].Get(), petPopup_->m_textAnim.Get(),
       petPopup_->m_petName.Get(), "Pet24", true},
      {"pet of rarity 1", pets->m_petZones[0].Get(), petPopup_->m_textAnim.Get(),
       petPopup_->m_petName.Get(), "Pet26", false},
      {"skin of 3 advertisements", skins->m_skinZones[0].Get(), skinPopup_->m_textAnim.Get(),
       skinPopup_->m_name.Get(), "Skin2", true},
      {"skin of price 200000", skins->m_skinZones[2].Get(), skinPopup_->m_textAnim.Get(),
       skinPopup_->m_name.Get(), "Skin6", true},
      {"skin of price 500 and 1 advertisement", skins->m_skinZones[1].Get(),
       skinPopup_->m_textAnim.Get(), skinPopup_->m_name.Get(), "Skin5", false},
      {"wing 16", wings->m_wingZones[1].Get(), wingPopup_->m_textAnim.Get(),
       wingPopup_->m_wingName.Get(), "Wing16", true},
      {"wing 15", wings->m_wingZones[2].Get(), wingPopup_->m_textAnim.Get(),
       wingPopup_->m_wingName.Get(), "Wing15", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(*c.stand);
    EXPECT_EQ(c.text->text(), c.shown);
    EXPECT_EQ(!c.animation->effects().empty(), c.animated);
  }
}

}  // namespace
}  // namespace idle::testing
