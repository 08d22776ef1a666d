// The free popup and the purchase-failure handler: which toast and which
// offer a shortfall brings, the coin offer that grows with the best total
// money, the rewarded advertisement rw_free paid through the board or the
// coin fly effect, and the popup advertisements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ads/ads_format_state.h"
#include "frame/constants/game_constants.h"
#include "frame/settings/game_settings.h"
#include "frame/toast/ui_notify.h"
#include "idle/rewards/free_popup.h"
#include "idle/rewards/not_enough_currency_handler.h"
#include "tests/idle/reward_fixture.h"

namespace idle::testing {
namespace {

// The members point at the parts of the popup made last. A second MakePopup in the same test
// redirects accept_, amount_ and the rest to the new popup.
class FreePopupTest : public RewardFixture {
 protected:
  FreePopup& MakePopup(bool withBoard) {
    // The board is made at most once; a later popup with a board shares the one already there.
    if (withBoard && !boardPopup_) MakeBoard();
    Build([&] {
      engine::GameObject& go = Create("Free");
      accept_ = &Create("Accept", &go.transform()).AddComponent<engine::Button>();
      amount_ = &Create("Amount", &go.transform()).AddComponent<engine::Text>();
      title_ = &Create("Title", &go.transform()).AddComponent<engine::Text>();
      gems_ = &Create("GemIcon", &go.transform());
      coins_ = &Create("CoinIcon", &go.transform());
      popup_ = &go.AddComponentWith<FreePopup>([&](FreePopup& p) {
        // These are the base amounts the tests read back: 1000 coins when no rich best total
        // raises the offer, and 10 gems in every case tested.
        p.m_availableRewards = {Reward(RewardType::COIN, 1000), Reward(RewardType::GEM, 10)};
        p.m_acceptButton = engine::Ref<engine::Button>(accept_);
        p.m_amountText = engine::Ref<engine::Text>(amount_);
        p.m_titleText = engine::Ref<engine::Text>(title_);
        p.m_iconGems = engine::Ref<engine::GameObject>(gems_);
        p.m_iconCoins = engine::Ref<engine::GameObject>(coins_);
        p.m_animator = engine::Ref<frame::MoneyFlyEffect>(coinFly_);
        // Without a board this reference stays unset, and the reward must then go through the coin
        // fly effect set above.
        if (withBoard) p.m_rewardManager = engine::Ref<RewardItemManager>(boardPopup_);
      });
      // The handler is made after the popup because it takes a reference to it; a refused spend on
      // one of its three wallets is what opens the offer.
      handler_ = &Create("Handler").AddComponentWith<NotEnoughCurrencyHandler>([&](NotEnoughCurrencyHandler& h) {
        h.m_coin = engine::Ref<frame::MoneyController>(coin_);
        h.m_gem = engine::Ref<frame::MoneyController>(gem_);
        h.m_cup = engine::Ref<frame::MoneyController>(cup_);
        h.m_freePopup = engine::Ref<FreePopup>(popup_);
      });
    });
    // Init runs after Build, when the references are in place, so a test can call SetupOpen as
    // soon as it has the popup.
    popup_->Init();
    return *popup_;
  }

  FreePopup* popup_ = nullptr;
  NotEnoughCurrencyHandler* handler_ = nullptr;
  engine::Button* accept_ = nullptr;
  engine::Text* amount_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::GameObject* gems_ = nullptr;
  engine::GameObject* coins_ = nullptr;
};

TEST_F(FreePopupTest, AShortfallToastsAndOffersTheMissingCurrency) {
  FreePopup& popup = MakePopup(true);
  struct Case {
    const char* name;
    frame::MoneyController* wallet;
    std::string toast;
    int offer;  // -1: none
  };
  const std::vector<Case> cases = {
      {"coins", coin_, frame::UINotify::NOT_ENOUGH_MONEY, FreePopup::kCoinOffer},
      {"gems", gem_, frame::UINotify::NOT_ENOUGH_GEM, FreePopup::kGemOffer},
      {"cups", cup_, frame::UINotify::NOT_ENOUGH_CUP, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup is closed before each row. Otherwise the cup row, which expects no offer, would
    // still see the popup opened by the gem row.
    popup.gameObject().SetActive(false);
    Seconds(2.0f);  // the toast slots free again
    // The wallets hold less than 5 here, so the spend is refused, and that refusal alone has to
    // bring the toast and the offer.
    EXPECT_FALSE(c.wallet->TrySpend(5));
    const std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
    EXPECT_EQ(popup.gameObject().activeSelf(), c.offer >= 0);
    // Cups bring no offer, so the offer number, icons and title still belong to the gem row and
    // say nothing about this one.
    if (c.offer < 0) continue;
    EXPECT_EQ(popup.m_currentId, c.offer);
    EXPECT_EQ(gems_->activeSelf(), c.offer == FreePopup::kGemOffer);
    EXPECT_EQ(coins_->activeSelf(), c.offer == FreePopup::kCoinOffer);
    EXPECT_EQ(title_->text(), c.offer == FreePopup::kCoinOffer ? FreePopup::kCoinTitle : FreePopup::kGemTitle);
  }
}

TEST_F(FreePopupTest, TheCoinOfferIsATenthOfARichBestTotal) {
  StartAds();
  // A tenth of 5,000,000 is 500,000, far above the listed 1000, so the test can tell the grown
  // offer from the base amount.
  frame::GameSettings::SetBestTotalMoney(5000000.0);
  FreePopup& popup = MakePopup(true);
  popup.SetupOpen(FreePopup::kCoinOffer);
  EXPECT_DOUBLE_EQ(popup.offeredAmount(), 500000.0);
  EXPECT_EQ(amount_->text(), "+500K");
  // The current offer again changes nothing.
  amount_->SetText("kept");
  popup.SetupOpen(FreePopup::kCoinOffer);
  EXPECT_EQ(amount_->text(), "kept");
  // Gems keep their amount however rich the player is.
  popup.SetupOpen(FreePopup::kGemOffer);
  EXPECT_DOUBLE_EQ(popup.offeredAmount(), 10.0);
  // Coming from gems this is a change of offer, so the coin amount is worked out again; the wallet
  // total below confirms the 500,000.
  popup.SetupOpen(FreePopup::kCoinOffer);
  popup.Show();
  // The click only starts the advertisement. The payment is read after UntilClosed has stepped
  // until the advertisement is over.
  accept_->onClick().Raise();
  UntilClosed();
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 500000.0);
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_free");
  EXPECT_EQ(CountEvent("rw_free_coin"), 1);
  EXPECT_FALSE(popup.isShow) << "the reward hides the popup";
}

TEST_F(FreePopupTest, TheRewardGoesThroughTheBoardWhenThereIsOneElseTheCoinFlyEffect) {
  StartAds();
  // Without a board: the coin wallet comes from the fly effect.
  FreePopup& alone = MakePopup(false);
  EXPECT_EQ(alone.m_coinController, coin_);
  alone.SetupOpen(FreePopup::kCoinOffer);
  alone.Show();
  accept_->onClick().Raise();
  UntilClosed();
  // No best total was set in this test, so the offer stays at the listed 1000.
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 1000.0);
  EXPECT_TRUE(confetti_->isPlaying());
  EXPECT_FALSE(alone.isShow);

  // With a board: a gem offer is paid by the board into the gem wallet.
  UntilClosed();  // the interstitial of the hide
  // The first advertisement was used up, so the next one must be loaded before Accept is pressed
  // again. The assert stops the test here rather than at a puzzling wallet total.
  ASSERT_TRUE(StepUntil([] { return frame::AdsFormatState::reward_status == frame::ads_status::loaded; }));
  // From here accept_ is the button of the popup with the board, so the clicks below no longer
  // reach the first popup.
  FreePopup& withBoard = MakePopup(true);
  withBoard.SetupOpen(FreePopup::kGemOffer);
  withBoard.Show();
  accept_->onClick().Raise();
  UntilClosed();
  EXPECT_DOUBLE_EQ(gem_->m_totalMoney, 10.0);
  EXPECT_EQ(CountEvent("rw_free_gem"), 1);

  // A failed advertisement toasts and pays nothing.
  Mediation().Settings().rewarded.displayFails = true;
  UntilClosed();
  ASSERT_TRUE(StepUntil([] { return frame::AdsFormatState::reward_status == frame::ads_status::loaded; }));
  // The gem offer is still current without a new SetupOpen. A payment would raise the gems from 10
  // to 20, so a total that stays at 10 proves that nothing was paid.
  withBoard.Show();
  Seconds(2.0f);
  accept_->onClick().Raise();
  UntilClosed();
  // Reset once the failing advertisement is over and before the checks, so the setting covers just
  // this one showing.
  Mediation().Settings().rewarded.displayFails = false;
  EXPECT_DOUBLE_EQ(gem_->m_totalMoney, 10.0);
  const std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), std::string(frame::GameConstants::WatchVideoFailedText)),
            toasts.end());
}

TEST_F(FreePopupTest, ShowingAndHidingFollowThePopupAdvertisementsAndTheSwitchHidesAccept) {
  StartAds();
  FreePopup& popup = MakePopup(true);
  EXPECT_TRUE(accept_->gameObject().activeSelf());
  popup.SetupOpen(FreePopup::kCoinOffer);
  popup.Show();
  Frames(1);
  // A missing state counts as not visible, so the check also works when no such advertisement was
  // made.
  auto mrec = [] {
    auto state = Mediation().MRecState("local-mrec");
    return state && state->visible;
  };
  EXPECT_TRUE(mrec());
  popup.Hide();
  Frames(1);
  EXPECT_FALSE(mrec());
  // Hiding the popup asks for an interstitial under its own placement, which is closed before the
  // next popup is made.
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
  UntilClosed();

  // The switch is static and is read while a popup is being set up, so it is turned off before a
  // new popup is made instead of on the one already built.
  frame::Utils_UIController::on_off_reward_button = false;
  MakePopup(true);
  EXPECT_FALSE(accept_->gameObject().activeSelf());
}

}  // namespace
}  // namespace idle::testing
