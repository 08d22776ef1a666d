// The speed shop: purchases for money, the advertisement offers, the
// bought levels given back at start, the rebirth's reset and prices at the
// 64-bit limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tb_speed_shop_analytics.h"
#include "games/tsunami/tb_ui_shop_speed.h"
#include "tests/frame/trace_capture.h"
#include "tests/games/tsunami/speed_shop_fixture.h"

namespace tsunami::testing {
namespace {

// Sets up the shop popup over a fresh speed component and wallet, buys levels with money or
// advertisements, and checks that level, price, texts, saved count and analytics agree. MakeShop
// builds the player first, since the popup takes its canvas, speed and wallet from there, and
// registering the popup runs its Init. A saved level count has to be set in TB_RoundController
// before MakeShop, because the shop restores levels and price from it at start.
class SpeedShopTest : public TsunamiUiFixture {
 protected:
  TB_UIShopSpeed& MakeShop(double money) {
    MakePlayer(money);
    Build([&] {
      shop_ = &BuildTBSpeedShopPopup(*canvas_);
      shop_->_CharacterSpeed = engine::Ref<g67::G67_CharacterSpeed>(speed_);
      shop_->m_moneyController = engine::Ref<frame::MoneyController>(wallet_);
    });
    Register({shop_});
    return *shop_;
  }
  int Level() const { return static_cast<int>(speed_->GetSpeedLevel()); }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t->text(); }

  TB_UIShopSpeed* shop_ = nullptr;
};

TEST_F(SpeedShopTest, AFirstStartShowsPrice233AndTheLevelsAfterEachOffer) {
  TB_UIShopSpeed& shop = MakeShop(0);
  EXPECT_EQ(shop._DollarsRequirment_speed, 233);
  EXPECT_EQ(Text(shop._requirmentSpeedText), "233");
  // An offer costs the current price times its levels, without the rise inside the bundle: 5 x 233
  // = 1,165. The short form cuts off and does not round, hence 1.1K and not 1.2K.
  EXPECT_EQ(Text(shop._requirmentSpeedText_5), "1.1K");   // 1,165
  EXPECT_EQ(Text(shop._requirmentSpeedText_10), "2.3K");  // 2,330
  EXPECT_EQ(Text(shop._speedTexts[0]), "20");
  EXPECT_EQ(Text(shop.m_next), "21");
  EXPECT_EQ(Text(shop.m_next5), "25");
  EXPECT_EQ(Text(shop.m_next10), "30");
  EXPECT_EQ(Text(shop.m_adButtons[1].m_text), "0/3");
}

// One purchase: the levels asked for, the wallet before it, and the state expected after it. When
// failures is 1, money, level and price keep their starting values.
struct MoneyCase {
  int levels;
  double money;
  double moneyAfter;
  int levelAfter;
  std::int64_t priceAfter;
  int failures;
};

class SpeedShopMoneyTest : public SpeedShopTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(SpeedShopMoneyTest, BuyingWithMoney) {
  const MoneyCase& c = GetParam();
  TB_UIShopSpeed& shop = MakeShop(c.money);
  int failures = 0;
  engine::ScopedConnection failed = wallet_->OnPurchaseFailure.Connect([&] { ++failures; });
  // Made after the shop and right before the purchase, because the refused case expects no game
  // line at all.
  frame::testing::TraceCapture trace;
  shop.BuyWithMoney(c.levels);
  EXPECT_EQ(wallet_->m_totalMoney, c.moneyAfter);
  EXPECT_EQ(Level(), c.levelAfter);
  EXPECT_EQ(shop._DollarsRequirment_speed, c.priceAfter);
  EXPECT_EQ(failures, c.failures);
  // The counts hold only bought levels, without the 20 the player starts with, so level 25 is
  // stored as 5.
  EXPECT_EQ(TB_RoundController::GetSpeedLevelCount(), c.levelAfter - 20);
  EXPECT_EQ(frame::SaveStore::GetTsunamiSpeedLevel(), c.levelAfter - 20);
  EXPECT_EQ(Text(shop.m_next), std::to_string(c.levelAfter + 1));
  if (c.failures == 0) {
    EXPECT_EQ(Param(LastEvent(TB_SpeedShopAnalytics::kEventName), TB_SpeedShopAnalytics::kLevelsParam),
              std::to_string(c.levels));
    EXPECT_TRUE(HasLine(trace, "speed_bought " + std::to_string(c.levels) + " by=money level=" +
                                   std::to_string(c.levelAfter)));
  } else {
    EXPECT_EQ(CountEvent(TB_SpeedShopAnalytics::kEventName), 0);
    EXPECT_TRUE(trace.GameLines().empty());
  }
}

// The price after a bundle is worked out in one step and then truncated. Cutting off after every
// level would give 271, 316, 368, 429 and 500 instead of 504. The last case is one short of its
// cost, which pins the boundary of the refusal.
INSTANTIATE_TEST_SUITE_P(Offers, SpeedShopMoneyTest,
                         ::testing::Values(MoneyCase{1, 300, 67, 21, 271, 0},       // 233 x 1.167 = 271.9
                                           MoneyCase{5, 2000, 835, 25, 504, 0},     // 1,165; 233 x 1.167^5 = 504.3
                                           MoneyCase{10, 2329, 2329, 20, 233, 1}),  // 2,330 needed
                         [](const ::testing::TestParamInfo<MoneyCase>& info) {
                           return "Buy" + std::to_string(info.param.levels);
                         });

TEST_F(SpeedShopTest, ARestartGivesBackTheBoughtLevelsAndTheirPrice) {
  // The round's controller reads the saved count when it is created.
  TB_RoundController::SpeedLevelCount = 5;
  TB_UIShopSpeed& shop = MakeShop(0);
  // 20 at the start plus the 5 restored; the wallet is empty, so nothing was charged for them.
  EXPECT_EQ(Level(), 25);
  EXPECT_EQ(shop._DollarsRequirment_speed, 504);  // the same as five bought at 233
  EXPECT_EQ(Text(shop._speedTexts[0]), "25");
}

TEST_F(SpeedShopTest, TheFiveLevelOfferGrantsOnItsThirdAdvertisementAndStartsAgain) {
  StartAds();
  MakeToasts();
  TB_UIShopSpeed& shop = MakeShop(0);
  frame::testing::TraceCapture trace;
  AdButton& offer = shop.m_adButtons[1];
  for (int watched = 1; watched <= 2; ++watched) {
    offer.m_button->onClick().Raise();
    // Also waits out the guard between rewarded requests, without which the next press could come
    // too early to count.
    WatchToTheEnd();
    EXPECT_EQ(offer.m_text->text(), std::to_string(watched) + "/3");
    // Progress alone gives no levels: the first two advertisements only move the counter, and the
    // event is not logged until the third.
    EXPECT_EQ(Level(), 20);
  }
  EXPECT_EQ(CountEvent(TB_SpeedShopAnalytics::kEventName), 0);
  offer.m_button->onClick().Raise();
  WatchToTheEnd();
  EXPECT_EQ(Level(), 25);
  EXPECT_EQ(offer.m_text->text(), "0/3");
  EXPECT_EQ(frame::SaveStore::GetTsunamiSpeedLevel(), 5);
  EXPECT_EQ(shop._DollarsRequirment_speed, 504);
  EXPECT_EQ(Param(LastEvent(TB_SpeedShopAnalytics::kEventName), TB_SpeedShopAnalytics::kLevelsParam), "5");
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_upgrade_speed");
  EXPECT_TRUE(HasLine(trace, "speed_bought 5 by=ad level=25"));
  EXPECT_EQ(shop.m_adButtons[0].m_text->text(), "0/1");  // the other offers counted nothing
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(SpeedShopTest, ARebirthResetsTheLevelTheCountAndThePrice) {
  TB_UIShopSpeed& shop = MakeShop(5000);
  int changes = 0;
  engine::ScopedConnection changed = shop.SpeedChanged.Connect([&] { ++changes; });
  // Costs 1,165 and raises the price to 504, so the single level after it brings the spending to
  // 1,669 of the 5,000.
  shop.BuyWithMoney(5);
  shop.BuyWithMoney(1);
  // Stops the test here if the purchases failed, as the reset would then have nothing to undo.
  ASSERT_EQ(Level(), 26);
  shop.ResetSpeed();
  EXPECT_EQ(Level(), 20);
  EXPECT_EQ(TB_RoundController::GetSpeedLevelCount(), 0);
  EXPECT_EQ(frame::SaveStore::GetTsunamiSpeedLevel(), 0);
  EXPECT_EQ(shop._DollarsRequirment_speed, 233);
  EXPECT_EQ(Text(shop._requirmentSpeedText), "233");
  EXPECT_EQ(Text(shop.m_next), "21");
  // One signal for each purchase, whatever its number of levels, and one for the reset.
  EXPECT_EQ(changes, 3);
}

TEST_F(SpeedShopTest, AMoneyPurchaseLogsBeforeApplyingAndAnAdvertisementOneAfter) {
  TB_UIShopSpeed& shop = MakeShop(1000);
  std::vector<int> loggedWhenApplied;
  engine::ScopedConnection changed = shop.SpeedChanged.Connect(
      [&] { loggedWhenApplied.push_back(CountEvent(TB_SpeedShopAnalytics::kEventName)); });
  shop.BuyWithMoney(1);
  shop.BuyWithAd(10);
  // The first 1 is the money purchase's own event, already logged when the change is signalled.
  // The second is still that same event: the advertisement's is logged after its signal, bringing
  // the total to 2.
  EXPECT_EQ(loggedWhenApplied, (std::vector<int>{1, 1}));
  EXPECT_EQ(CountEvent(TB_SpeedShopAnalytics::kEventName), 2);
  EXPECT_EQ(Param(LastEvent(TB_SpeedShopAnalytics::kEventName), TB_SpeedShopAnalytics::kLevelsParam), "10");
}

// Hundreds of levels bought across rebirths: prices and costs stop at the
// 64-bit limit instead of taking an undefined value.
TEST_F(SpeedShopTest, PricesStopAtTheLimitAfterHundredsOfLevels) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // 233 x 1.167^300 is above 10^22, while the limit is about 9.2 x 10^18.
  EXPECT_EQ(TB_UIShopSpeed::RestoredPrice(1.167f, 300), kMax);
  // Ten levels multiply the price by about 4.7, so half the limit already overflows; a third of it
  // does so at five times the price. The 2,710 below shows that ordinary costs are left alone.
  EXPECT_EQ(TB_UIShopSpeed::PriceAfter(kMax / 2, 1.167f, 10), kMax);
  EXPECT_EQ(TB_UIShopSpeed::CostOf(kMax / 3, 5), kMax);
  EXPECT_EQ(TB_UIShopSpeed::CostOf(kMax, 10), kMax);
  EXPECT_EQ(TB_UIShopSpeed::CostOf(271, 10), 2710);

  TB_RoundController::SpeedLevelCount = 300;
  TB_UIShopSpeed& shop = MakeShop(1.0e30);
  EXPECT_EQ(shop._DollarsRequirment_speed, kMax);
  shop.BuyWithMoney(10);
  // 20 at the start, 300 restored and 10 bought.
  EXPECT_EQ(Level(), 330);
  EXPECT_EQ(shop._DollarsRequirment_speed, kMax);
  // Ten levels at the limit cost the limit once, not ten times. Doubles near 1e30 lie about 1.4e14
  // apart, so a deduction of 9.2e18 still shows.
  EXPECT_EQ(wallet_->m_totalMoney, 1.0e30 - static_cast<double>(kMax));
}

}  // namespace
}  // namespace tsunami::testing
