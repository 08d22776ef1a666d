// The 67 wallet: adding and cutting dollars, advertisement cash, the three
// upgrades, the double reward and the dollar pickups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "games/g67/g67_analytics_events.h"
#include "games/g67/g67_saturate.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

using Upgrade = G67_DollarsManager::Upgrade;

// Drives the wallet through its public calls and checks the balance, events, notices, trace lines
// and prices that come out. SetUp builds new progress objects for each test; SetDollars then
// brings the balance to a start value and waits, so notices from the setup don't mix with those
// under test. Event counters and trace captures are made after that, for the same reason.
// Purchases pass through the balance, the price and the upgraded stat in one call, so these are
// checked together. The price and saturation functions need no game world and are tested without
// the fixture.
class G67WalletTest : public G67ProgressFixture {
 protected:
  void SetUp() override {
    G67ProgressFixture::SetUp();
    p_ = BuildProgress();
  }
  // The balance set directly, then the notices and effects left to end.
  void SetDollars(std::int64_t dollars) {
    // A relative add, so the floor and the cap apply: a start value above the rebirth price can't
    // be set this way.
    p_.wallet->AddDollars(dollars - p_.wallet->GetDollars());
    Seconds(3.0f);
  }
  Progress p_;
};

// Each row adds one amount. 0 + 10000 passes the 5000 price, is cut to it and gives the notice;
// 4000 + 1000 lands exactly on it and gives none, so only an excess counts as reaching the
// maximum. 300 - 1000 stops at 0.
TEST_F(G67WalletTest, AddingDollarsFloorsAtZeroAndCutsAtTheRebirthPrice) {
  struct Case {
    const char* name;
    std::int64_t start, amount, dollars;
    int maxReached, spent;
    bool flies;
    std::vector<std::string> notices;
  };
  const std::string max(G67_DollarsManager::kMaxReachedText);
  const std::vector<Case> cases = {
      {"10,000 to 0 with a price of 5,000", 0, 10000, 5000, 1, 0, true, {max}},
      {"-1,000 from 300", 300, -1000, 0, 0, 1, false, {}},
      {"exactly the price", 4000, 1000, 5000, 0, 0, true, {}},
      {"0 at the cap", 5000, 0, 5000, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    SetDollars(c.start);
    // Made after SetDollars, which itself raises these events, for example when it goes down from
    // 5000 to 300 between the first two rows.
    RaiseCount maxReached(G67_DollarsManager::MaxReached), spent(G67_DollarsManager::DollarsSpent),
        changed(G67_DollarsManager::WalletChanged);
    p_.wallet->AddDollars(c.amount);
    EXPECT_EQ(p_.wallet->GetDollars(), c.dollars) << c.name;
    EXPECT_EQ(maxReached(), c.maxReached) << c.name;
    EXPECT_EQ(spent(), c.spent) << c.name;
    // Raised once even when the amount is 0 and the balance stays the same.
    EXPECT_EQ(changed(), 1) << c.name;
    EXPECT_EQ(p_.cash->IsFlying(), c.flies) << c.name;
    EXPECT_EQ(TopTexts(), c.notices) << c.name;
    // A colour can only be read when there is a notice, so rows without one skip it.
    if (!c.notices.empty()) {
      EXPECT_EQ(TopColor(0), G67_NotifyManager::kYellow) << c.name;
    }
  }
}

TEST_F(G67WalletTest, AdvertisementCashStandsAboveTheCapUntilTheNextAdd) {
  StartAds();
  MakeToasts();
  // Done before the capture starts, so the move to 4000 is not among the trace lines.
  SetDollars(4000);
  frame::testing::TraceCapture trace;
  p_.wallet->RewardCashForADs(3000);
  // The cash is checked only after the ad has run its course.
  UntilClosed();
  EXPECT_EQ(p_.wallet->GetDollars(), 7000);
  EXPECT_TRUE(TopTexts().empty());
  EXPECT_EQ(Param(LastEvent(G67_AnalyticsEvents::kAdCash), "minigame_index"), "67");
  // Any later add applies the cap again: 7000 + 1 is cut to 5000, so the balance drops by 2000
  // although the amount was positive.
  p_.wallet->AddDollars(1);
  EXPECT_EQ(p_.wallet->GetDollars(), 5000);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{std::string(G67_DollarsManager::kMaxReachedText)}));
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game wallet dollars 4000 -> 7000",
                                                         "game wallet dollars 7000 -> 5000"}));
}

TEST_F(G67WalletTest, TheDollarRewardUpgradeWithExactlyItsPrice) {
  // Exactly the price: the wallet must accept a balance equal to it and end at 0.
  SetDollars(200);
  frame::testing::TraceCapture trace;
  RaiseCount upgraded(G67_DollarsManager::UpgradeChanged);
  EXPECT_TRUE(p_.wallet->UpgradeDollarReward());
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
  EXPECT_EQ(p_.wallet->DollarReward(), 800);
  EXPECT_FLOAT_EQ(p_.wallet->_mapMultiplyDollar, 1.2f);
  EXPECT_EQ(p_.wallet->Price(Upgrade::DollarReward), 214);
  EXPECT_GE(upgraded(), 1);
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kUpgradeDollarReward), 1);
  EXPECT_EQ(TopColor(0), G67_NotifyManager::kGreen);
  // The upgrade line carries the new price of 214, not the 200 just paid.
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game wallet dollars 200 -> 0",
                                                         "game upgrade dollar_reward price=214"}));
  // Lets the upgrade's notice go, so the pickup's is the only one left.
  Seconds(3.0f);
  p_.pickups[0]->OnTriggerEnter(PlayerCollider());
  // A pickup's 100 times the new map multiplier of 1.2.
  EXPECT_EQ(p_.wallet->GetDollars(), 120);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"+120$"}));
}

TEST_F(G67WalletTest, AnUnaffordableUpgradeOnlyShowsTheOffer) {
  // One dollar short of the first price, the closest balance that must be refused.
  SetDollars(199);
  for (Upgrade kind : {Upgrade::DollarReward, Upgrade::Speed, Upgrade::Health}) {
    // Reset for each kind, so the offer must show exactly once per refused purchase.
    p_.offer->shows = 0;
    const bool bought = kind == Upgrade::DollarReward ? p_.wallet->UpgradeDollarReward()
                        : kind == Upgrade::Speed      ? p_.wallet->UpgradeSpeed()
                                                      : p_.wallet->UpgradeHealth();
    EXPECT_FALSE(bought);
    EXPECT_EQ(p_.offer->shows, 1);
    EXPECT_EQ(TopTexts(), (std::vector<std::string>{std::string(G67_DollarsManager::kNotEnoughText)}));
    EXPECT_EQ(TopColor(0), G67_NotifyManager::kRed);
    EXPECT_EQ(p_.wallet->Price(kind), 200);
    // The red notice has to end before the next round, which expects a single text.
    Seconds(3.0f);
  }
  EXPECT_EQ(p_.wallet->GetDollars(), 199);
  EXPECT_EQ(p_.wallet->DollarReward(), 600);
  EXPECT_FLOAT_EQ(p_.wallet->_mapMultiplyDollar, 1.0f);
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 20.0f);
  EXPECT_EQ(player_.heal->maxHealth, 100);
}

TEST_F(G67WalletTest, SpeedAndHealthUpgradesRaiseTheirStatsAndPrices) {
  SetDollars(5000);
  ASSERT_TRUE(p_.wallet->UpgradeSpeed());
  ASSERT_TRUE(p_.wallet->UpgradeSpeed());
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 22.0f);
  // 200 becomes 214, then 228.98 is cut to 228.
  EXPECT_EQ(p_.wallet->Price(Upgrade::Speed), 228);
  ASSERT_TRUE(p_.wallet->UpgradeHealth());
  EXPECT_EQ(player_.heal->maxHealth, 300);
  // The upgrade adds its 200 to current health as well as to the maximum.
  EXPECT_EQ(player_.heal->GetHealth(), 300);
  EXPECT_FLOAT_EQ(p_.wallet->_mapMultiplyDollar, 1.2f);  // the health upgrade raises it too
  EXPECT_EQ(p_.wallet->Price(Upgrade::Health), 214);
  EXPECT_EQ(p_.wallet->GetDollars(), 5000 - 200 - 214 - 200);
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kUpgradeSpeed), 2);
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kUpgradeHealth), 1);
}

TEST(G67PriceTest, PricesGrowBySevenPercentAndSaturate) {
  std::vector<std::int64_t> prices = {200};
  for (int i = 0; i < 6; ++i) prices.push_back(NextPrice(prices.back(), 1.07f));
  // The fraction is dropped at every step, and the next price grows from the cut value: 228 x 1.07
  // = 243.96 gives 243. Rounding would already differ at 228.98.
  EXPECT_EQ(prices, (std::vector<std::int64_t>{200, 214, 228, 243, 260, 278, 297}));
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // 2.1 billion x 1.07 is about 2.247 billion, above the 32-bit maximum, so the price stops there
  // although it is held in 64 bits.
  EXPECT_EQ(NextPrice(2'100'000'000, 1.07f), kMax);
  EXPECT_EQ(NextPrice(kMax, 1.07f), kMax);
  EXPECT_EQ(SaturateToInt32(1e12f), kMax);
  EXPECT_EQ(SaturateToInt32(-1e12f), std::numeric_limits<std::int32_t>::min());
  // NaN compares false with both limits, so it needs a result of its own.
  EXPECT_EQ(SaturateToInt32(std::nanf("")), 0);
  // Cut towards zero; flooring would give -4.
  EXPECT_EQ(SaturateToInt32(-3.9f), -3);
  EXPECT_EQ(SaturateToInt64(1e30f), std::numeric_limits<std::int64_t>::max());
}

// While doubled, the wallet reports twice the plain reward, and changes made meanwhile go to the
// plain one. An upgrade gives (600 + 200) x 2 = 1600, and 800 remains when the time is up. Halving
// or restoring an old value would lose such changes.
TEST_F(G67WalletTest, TheDoubleRewardKeepsTheUnboostedRewardApart) {
  struct Case {
    const char* name;
    void (*during)(G67_DollarsManager&);
    std::int64_t boosted, after;
  };
  const std::vector<Case> cases = {
      {"nothing", [](G67_DollarsManager&) {}, 1200, 600},
      {"a reward upgrade", [](G67_DollarsManager& w) { w.UpgradeDollarReward(); }, 1600, 800},
      {"a rebirth's reset", [](G67_DollarsManager& w) { w.ResetDollarReward(); }, 1200, 600},
      {"a loaded reward", [](G67_DollarsManager& w) { w.SetDollarReward(1000); }, 2000, 1000},
  };
  for (const Case& c : cases) {
    // The rows share one wallet, and the upgrade and load rows leave 800 and 1000 behind.
    p_.wallet->SetDollarReward(600);
    // Just enough for the one upgrade bought in the second row.
    SetDollars(200);
    p_.wallet->DoubleReward();
    EXPECT_TRUE(p_.wallet->isDoubleCashActive) << c.name;
    EXPECT_TRUE(p_.doubleButton->coolingDown()) << c.name;
    EXPECT_FLOAT_EQ(p_.doubleFill->fillAmount(), 1.0f) << c.name;
    c.during(*p_.wallet);
    EXPECT_EQ(p_.wallet->DollarReward(), c.boosted) << c.name;
    Seconds(61.0f);  // the button's 60 s cooldown ends the double reward
    EXPECT_FALSE(p_.wallet->isDoubleCashActive) << c.name;
    EXPECT_EQ(p_.wallet->DollarReward(), c.after) << c.name;
    EXPECT_FLOAT_EQ(p_.doubleFill->fillAmount(), 0.0f) << c.name;
    EXPECT_FALSE(p_.doubleButton->coolingDown()) << c.name;
  }
}

TEST_F(G67WalletTest, APickupPaysOnceAndComesBackAfterTwentySeconds) {
  G67_DollarPickup& pickup = *p_.pickups[0];
  engine::Collider& collider = *pickup.gameObject().GetComponent<engine::Collider>();
  pickup.OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(p_.wallet->GetDollars(), 100);
  EXPECT_TRUE(pickup.IsHidden());
  EXPECT_FALSE(collider.enabled());
  EXPECT_FALSE(pickup.gameObject().GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(pickup.partical->activeSelf());
  pickup.OnTriggerEnter(PlayerCollider());  // hidden: nothing more
  EXPECT_EQ(p_.wallet->GetDollars(), 100);
  // Half a second before the return; the next wait ends half a second after it, which brackets the
  // 20 seconds.
  Seconds(19.5f);
  EXPECT_TRUE(pickup.IsHidden());
  Seconds(1.0f);
  EXPECT_FALSE(pickup.IsHidden());
  EXPECT_TRUE(collider.enabled());
  EXPECT_TRUE(pickup.partical->activeSelf());

  // A bot takes another one away for nothing.
  tmpl::TemplateCharacter bot = SpawnBot(kCheckpoint1 + glm::vec3(0, 0.5f, 2));
  Frames(1);
  // The bot's collider hides the pickup just as the player's does, but the balance must stay at
  // 100.
  p_.pickups[1]->OnTriggerEnter(*bot.object->GetComponent<engine::Collider>());
  EXPECT_TRUE(p_.pickups[1]->IsHidden());
  EXPECT_EQ(p_.wallet->GetDollars(), 100);
}

}  // namespace
}  // namespace g67::testing
