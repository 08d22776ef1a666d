// The base upgrade popup: the next slot for money or an advertisement, its
// rising price and the full view.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "games/tsunami/upgrade_slot_ui.h"
#include "tests/games/tsunami/speed_shop_fixture.h"

namespace tsunami::testing {
namespace {

// Builds a wallet, a popup canvas and a base of 40 slots, opens the upgrade popup over them and
// presses its buttons, then compares what is left in the wallet, the slot counts and the logged
// events. MakePopup calls MakePlayer before MakeBrainrotWorld because the world's manager takes
// the wallet, and the popup then needs the canvas, wallet, base and manager that the two have
// made. Tests that use advertisements or the reward switch set them up before MakePopup.
class SlotUpgradeTest : public TsunamiUiFixture {
 protected:
  UpgradeSlotUI& MakePopup(int savedSlots, double money) {
    MakePlayer(money);
    MakeBrainrotWorld(savedSlots);
    Build([&] {
      popup_ = &BuildUpgradeSlotPopup(*canvas_);
      popup_->m_moneyController = engine::Ref<frame::MoneyController>(wallet_);
      popup_->m_playerBase = engine::Ref<brainrot::Brainrot_BaseManager>(base_);
      popup_->m_dataController = engine::Ref<brainrot::BrainrotManager>(manager_);
    });
    // Registering comes before Show because the popup's Init runs through the registry.
    Register({popup_});
    popup_->Show();
    Frames(3);
    return *popup_;
  }
  // Both objects are checked, so a full view drawn together with the offer does not count.
  bool FullView() const { return popup_->m_slotFull->activeSelf() && !popup_->m_info->activeSelf(); }

  UpgradeSlotUI* popup_ = nullptr;
};

TEST_F(SlotUpgradeTest, PricesRiseWithTheSlotCount) {
  // The price starts at 10 slots and grows 1.67 times per slot. For 200 slots that is 190 steps, a
  // value above 10^46, so the result is held at the 64-bit limit.
  EXPECT_EQ(UpgradeSlotUI::PriceFor(10), 30000);
  EXPECT_EQ(UpgradeSlotUI::PriceFor(11), 50100);  // 1.67 x 30,000
  EXPECT_EQ(UpgradeSlotUI::PriceFor(12), 83667);  // truncated
  EXPECT_EQ(UpgradeSlotUI::PriceFor(200), std::numeric_limits<std::int64_t>::max());
}

TEST_F(SlotUpgradeTest, AMoneyPurchaseUnlocksSlotElevenAndRaisesThePrice) {
  UpgradeSlotUI& popup = MakePopup(-1, 60000);
  EXPECT_EQ(popup.m_beforeSlot->text(), "10");
  EXPECT_EQ(popup.m_afterSlot->text(), "11");
  EXPECT_EQ(popup.m_moneyText->text(), "30K");
  EXPECT_FALSE(FullView());

  frame::testing::TraceCapture trace;
  popup.m_purchaseSlot->onClick().Raise();
  EXPECT_EQ(wallet_->m_totalMoney, 30000);
  // The new count must reach the manager, the save and the base alike; the event below also
  // carries the count after the purchase, 11 and not 10.
  EXPECT_EQ(brainrot::BrainrotManager::GetPlayerSlotCount(), 11);
  EXPECT_EQ(frame::SaveStore::GetBaseSlotCount(), 11);
  EXPECT_EQ(base_->m_currentSlots, 11);
  const auto& event = LastEvent("upgrade_base_with_coin_game_" + LogName());
  EXPECT_EQ(Param(event, "base_level"), "11");
  EXPECT_EQ(CountEvent("rw_upgrade_base_game_" + LogName()), 0);
  EXPECT_TRUE(HasLine(trace, "slot_unlocked 11"));
  EXPECT_FALSE(popup.isShow);
  // The popup has closed itself, but its price and texts have already moved on to slot 12.
  EXPECT_EQ(popup.m_currentMoney, 50100);
  EXPECT_EQ(popup.m_moneyText->text(), "50.1K");
  EXPECT_EQ(popup.m_beforeSlot->text(), "11");
  EXPECT_EQ(popup.m_afterSlot->text(), "12");

  // 30,000 left: the next slot's 50,100 is refused and raises the failure.
  int failures = 0;
  engine::ScopedConnection failed = wallet_->OnPurchaseFailure.Connect([&] { ++failures; });
  popup.BuyWithMoney();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(brainrot::BrainrotManager::GetPlayerSlotCount(), 11);
  EXPECT_EQ(wallet_->m_totalMoney, 30000);
}

TEST_F(SlotUpgradeTest, AnAdvertisementPurchaseLogsItsOwnEvent) {
  StartAds();
  MakeToasts();
  UpgradeSlotUI& popup = MakePopup(-1, 0);
  popup.m_adPurchaseSlot->onClick().Raise();
  WatchToTheEnd();
  EXPECT_EQ(brainrot::BrainrotManager::GetPlayerSlotCount(), 11);
  EXPECT_EQ(Param(LastEvent("rw_upgrade_base_game_" + LogName()), "base_level"), "11");
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_upgrade_base");
  // The wallet was empty from the start, so the slot cannot have depended on money.
  EXPECT_EQ(wallet_->m_totalMoney, 0);
  EXPECT_TRUE(Toasts().empty());
}

// 40 of 40 unlocked, and a saved count above the slot objects (an older
// save): the full view, and neither button takes money or asks for an
// advertisement.
class SlotUpgradeFullTest : public SlotUpgradeTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlotUpgradeFullTest, EverySlotUnlockedShowsTheFullViewAndSellsNothing) {
  StartAds();
  // At 40 slots the formula would ask about 1.4e11 (30,000 x 1.67^30), which this wallet covers,
  // so there the refusal comes from the full base and not from a lack of money.
  UpgradeSlotUI& popup = MakePopup(GetParam(), 1.0e12);
  EXPECT_TRUE(FullView());
  const int shows = RewardedShows();
  popup.m_purchaseSlot->onClick().Raise();
  popup.m_adPurchaseSlot->onClick().Raise();
  WatchToTheEnd();
  EXPECT_EQ(wallet_->m_totalMoney, 1.0e12);
  EXPECT_EQ(RewardedShows(), shows);
  // A saved 45 stays 45: it is not cut down to the base's 40 slots.
  EXPECT_EQ(brainrot::BrainrotManager::GetPlayerSlotCount(), GetParam());
  EXPECT_EQ(CountEvent("upgrade_base_with_coin_game_" + LogName()), 0);
  EXPECT_EQ(CountEvent("rw_upgrade_base_game_" + LogName()), 0);
}

INSTANTIATE_TEST_SUITE_P(SavedCounts, SlotUpgradeFullTest, ::testing::Values(40, 45));

TEST_F(SlotUpgradeTest, WithRewardButtonsOffTheAdvertisementButtonIsHidden) {
  frame::Utils_UIController::on_off_reward_button = false;
  UpgradeSlotUI& popup = MakePopup(-1, 0);
  EXPECT_FALSE(popup.m_adPurchaseSlot->gameObject().activeSelf());
}

}  // namespace
}  // namespace tsunami::testing
