// The 67 world: the rebirth, the two maps and the goal.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "idle/progress/idle_progress_manager.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

using Upgrade = G67_DollarsManager::Upgrade;

// The tests drive the progress objects built in SetUp through their calls and buttons, then
// compare balances, notifications, trace lines and player positions. Several of them write
// currentRebirths or rebirthPrice directly, which reaches a later state without paying for
// rebirths and without adding rebirth lines to the trace.
class G67WorldTest : public G67ProgressFixture {
 protected:
  void SetUp() override {
    G67ProgressFixture::SetUp();
    p_ = BuildProgress();
  }
  void SetDollars(std::int64_t dollars) {
    // Adds only the difference: with 4400 in the wallet and 5000 asked for, it adds 600. The three
    // seconds that follow leave TopTexts without older texts, which the tests that compare the
    // complete list rely on.
    p_.wallet->AddDollars(dollars - p_.wallet->GetDollars());
    Seconds(3.0f);
  }
  Progress p_;
};

TEST_F(G67WorldTest, ARebirthWithExactlyThePriceResetsTheRun) {
  SetDollars(5000);
  ASSERT_TRUE(p_.wallet->UpgradeSpeed());
  ASSERT_TRUE(p_.wallet->UpgradeHealth());
  ASSERT_TRUE(p_.wallet->UpgradeDollarReward());
  p_.wallet->AddCups(2);
  // The upgrades took dollars, so the wallet is filled again to exactly the price. The trace opens
  // after this and so holds just the lines of the rebirth itself.
  SetDollars(5000);
  frame::testing::TraceCapture trace;
  RaiseCount rebirthed(G67_Rebirth::Rebirthed);
  ASSERT_TRUE(p_.rebirth->DoRebirth());
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
  EXPECT_EQ(p_.rebirth->currentRebirths, 1);
  EXPECT_FLOAT_EQ(p_.rebirth->rewardMultiplier, 1.25f);
  EXPECT_EQ(p_.rebirth->rebirthPrice, 11700);
  EXPECT_EQ(p_.wallet->DollarReward(), 600);
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 20.0f);
  EXPECT_EQ(player_.heal->maxHealth, 100);
  EXPECT_FLOAT_EQ(p_.wallet->_mapMultiplyDollar, 1.0f);
  for (Upgrade kind : {Upgrade::Speed, Upgrade::DollarReward, Upgrade::Health}) {
    EXPECT_EQ(p_.wallet->Price(kind), 200);
  }
  EXPECT_EQ(p_.wallet->GetCups(), 2);  // kept
  EXPECT_EQ(rebirthed(), 1);
  EXPECT_EQ(Param(LastEvent("player_rebirth_game_67"), "rebirth_index"), "1");
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game wallet dollars 5000 -> 0",
                                                         "game rebirth 1 price=11700"}));
  EXPECT_TRUE(p_.rebirth->_Confetti1->activeSelf());
  Seconds(2.25f);
  EXPECT_FALSE(p_.rebirth->_Confetti1->activeSelf());
  EXPECT_FALSE(p_.rebirth->_Confetti2->activeSelf());
}

TEST_F(G67WorldTest, ARebirthShortOfThePriceIsRefused) {
  SetDollars(4999);
  EXPECT_FALSE(p_.rebirth->DoRebirth());
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{std::string(G67_Rebirth::kRefusalText)}));
  EXPECT_EQ(TopColor(0), G67_NotifyManager::kRed);
  EXPECT_EQ(p_.wallet->GetDollars(), 4999);
  EXPECT_EQ(p_.rebirth->currentRebirths, 0);
  EXPECT_EQ(p_.rebirth->rebirthPrice, 5000);
}

TEST_F(G67WorldTest, RebirthPricesGrowAndSaturate) {
  std::vector<std::int64_t> prices;
  for (int i = 0; i < 3; ++i) {
    SetDollars(p_.rebirth->rebirthPrice);
    ASSERT_TRUE(p_.rebirth->DoRebirth());
    prices.push_back(p_.rebirth->rebirthPrice);
  }
  // Each price is about 2.34 times the one before, kept as a whole number: 5000 gives 11700, and
  // 27377 gives 64062.
  EXPECT_EQ(prices, (std::vector<std::int64_t>{11700, 27377, 64062}));
  // The price is raised before the wallet is filled, because the balance is cut to the rebirth
  // price. The next price would be about 4,680,000,000, beyond a signed 32-bit integer, so it
  // stops at 2,147,483,647.
  p_.rebirth->rebirthPrice = 2'000'000'000;
  SetDollars(2'000'000'000);
  ASSERT_TRUE(p_.rebirth->DoRebirth());
  EXPECT_EQ(p_.rebirth->rebirthPrice, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
}

TEST_F(G67WorldTest, MapTwoOpensAfterTwoRebirths) {
  ASSERT_EQ(G67_MapSwitch::Current(), p_.world);
  RaiseCount changed(G67_World::MapChangedEvent);
  frame::testing::TraceCapture trace;
  // One rebirth is one too few: the press leaves the map at 1, raises no change event and adds no
  // line to the trace compared at the end.
  p_.rebirth->currentRebirths = 1;
  p_.map2Button->onClick().Raise();
  EXPECT_EQ(p_.world->CurrentMap(), 1);
  EXPECT_EQ(changed(), 0);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{std::string(G67_World::kMapLockedText)}));
  EXPECT_EQ(TopColor(0), G67_NotifyManager::kGreen);

  p_.rebirth->currentRebirths = 2;
  p_.map2Button->onClick().Raise();
  Frames(2);
  EXPECT_EQ(p_.world->CurrentMap(), 2);
  EXPECT_EQ(changed(), 1);
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint1), 3.5f);
  EXPECT_EQ(lane_.spawn->transform().position(), kMap2Spawn);
  EXPECT_EQ(p_.world->RouteStart(), lane_.checkpoints[1]);
  EXPECT_EQ(player_.character.participant->CurrentCheckpointId, 1);  // the health's respawn point

  p_.map1Button->onClick().Raise();
  Frames(2);
  EXPECT_EQ(p_.world->CurrentMap(), 1);
  // The counter is cumulative: one change to map two and one back, with nothing for the refused
  // press.
  EXPECT_EQ(changed(), 2);
  EXPECT_EQ(lane_.spawn->transform().position(), kLaneStart);
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint0), 3.5f);
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game map 2", "game map 1"}));
}

TEST_F(G67WorldTest, TheGoalOnMapTwoPaysTheTripleReward) {
  idle::IdleProgressManager::SetCurrentMap(3);
  p_.rebirth->currentRebirths = 2;
  p_.rebirth->rewardMultiplier = 1.5f;
  // Far above the 3600 to be earned, so the cut to the rebirth price cannot change the amount
  // checked below.
  p_.rebirth->rebirthPrice = 100000;
  ASSERT_TRUE(p_.world->SelectMap2());
  p_.wallet->SetDollarReward(800);
  p_.goal->currentSpawnPos = 1;
  Frames(2);
  frame::testing::TraceCapture trace;
  player_.character.motor->SetPosition(p_.goal->transform().position());
  Frames(2);  // the trigger fires
  // The dollar reward of 800, times the multiplier 1.5, times the factor 3 of map two.
  EXPECT_EQ(p_.wallet->GetDollars(), 3600);
  EXPECT_EQ(p_.wallet->GetCups(), 1);
  EXPECT_EQ(p_.goal->mapFactor, 3);
  EXPECT_EQ(Param(LastEvent("take_cup_game_67"), G67_TeleToSpawnPos::kMapParam), "3");
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"+3600$"}));
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game wallet cups 0 -> 1",
                                                         "game wallet dollars 0 -> 3600",
                                                         "game goal 2 reward=3600 cups=1"}));
  Frames(2);
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint1), 3.5f);
}

TEST_F(G67WorldTest, TheGoalRewardSaturatesBeforeTheCap) {
  p_.rebirth->currentRebirths = 2;
  ASSERT_TRUE(p_.world->SelectMap2());
  p_.wallet->SetDollarReward(2'000'000'000);
  // Tripling 2,000,000,000 gives 6,000,000,000, so Reward stops at the 32-bit maximum instead of
  // wrapping round.
  EXPECT_EQ(p_.goal->Reward(), std::numeric_limits<std::int32_t>::max());
  p_.goal->OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(p_.wallet->GetDollars(), 5000);  // then cut to the rebirth price
}

TEST_F(G67WorldTest, ABotAtTheGoalGoesBackAndEarnsNothing) {
  tmpl::TemplateCharacter bot = SpawnBot(p_.goal->transform().position());
  Frames(2);
  // Set after the bot has stood on the goal for two frames, so the checkpoint 1 read below comes
  // from an entry made after this line.
  p_.goal->currentSpawnPos = 1;
  p_.goal->OnTriggerEnter(*bot.object->GetComponent<engine::Collider>());
  Frames(2);
  EXPECT_EQ(bot.participant->CurrentCheckpointId, 1);
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
  EXPECT_EQ(p_.wallet->GetCups(), 0);
  EXPECT_EQ(CountEvent("take_cup_game_67"), 0);
}

}  // namespace
}  // namespace g67::testing
