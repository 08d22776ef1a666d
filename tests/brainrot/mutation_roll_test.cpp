/*
 * Checks how a mutation is picked from a weighted pool. A scripted random source supplies the
 * draw, and the pick is compared with the entry whose share of the weights holds that number. The
 * manager's and the zone's rolls are driven this way, while the walk over the entries is also
 * called directly. Weights have to be changed before MakeScene, because the manager's total is
 * already set when it returns.
 */
#include <gtest/gtest.h>

#include "brainrot/model/mutation_roll.h"
#include "tests/brainrot/brainrot_fixture.h"

namespace brainrot {
namespace {

using M = Brainrot_Mutation;
using MutationRollTest = testing::BrainrotFixture;

struct Draw {
  int r;
  M expected;
};

// The pool is {Default 50, Gold 30, Diamond 20, Blood 0}: the manager draws
// among 1..100, the zone among 0..100.
TEST_F(MutationRollTest, ManagerAndZoneRollsWalkTheWeights) {
  MakeScene();
  ASSERT_EQ(manager_->m_totalMutationWeight, 100);
  testing::ScriptedRandom random;
  // The draws sit on both sides of each border. Running totals are 50, 80 and 100, so 50 is still
  // Default, 51 is Gold and 81 is the first Diamond.
  const Draw manager[] = {{1, M::Default},  {50, M::Default},  {51, M::Gold},
                          {80, M::Gold},    {81, M::Diamond}, {100, M::Diamond}};
  for (const Draw& d : manager) {
    SCOPED_TRACE(d.r);
    random.Expect(d.r, 1, 101);
    EXPECT_EQ(manager_->RollMutation(), d.expected);
  }
  const Draw zone[] = {{0, M::Default}, {50, M::Default}, {51, M::Gold}};
  for (const Draw& d : zone) {
    SCOPED_TRACE(d.r);
    random.Expect(d.r, 0, 101);
    EXPECT_EQ(BrainrotManager::RollZoneMutation(100, assets_->mutationPool), d.expected);
  }
  EXPECT_EQ(random.draws, 9);
}

TEST_F(MutationRollTest, AllZeroWeightsFallThroughToTheFirstEntry) {
  for (MutationAndChance& entry : assets_->mutationPool.DataList) entry.m_weight = 0;
  // With Gold in front, the result shows that position decides and not a fallback to Default.
  std::swap(assets_->mutationPool.DataList[0], assets_->mutationPool.DataList[1]);  // Gold first
  MakeScene();
  ASSERT_EQ(manager_->m_totalMutationWeight, 0);
  testing::ScriptedRandom random;
  // The manager's empty range 1..0 reads as 1 without a draw.
  EXPECT_EQ(manager_->RollMutation(), M::Gold);
  EXPECT_EQ(random.draws, 0);
  random.Expect(0, 0, 1);
  EXPECT_EQ(BrainrotManager::RollZoneMutation(0, assets_->mutationPool), M::Gold);
  EXPECT_EQ(random.draws, 1);
}

TEST(MutationWalkTest, OneEntryPoolAndEmptyPool) {
  Mutation_DataSO diamond;
  diamond.MutationEnum = M::Diamond;
  const Mutation_DataPoolSO one{{MutationAndChance{&diamond, 7}}};
  // The weight is 7, so 8 and 1000 lie past the total and still end on the sole entry.
  for (int r : {0, 1, 7, 8, 1000}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(MutationRoll::Walk(one, r), &diamond);
  }
  engine::testing::LogCapture logs;
  EXPECT_EQ(MutationRoll::Walk(Mutation_DataPoolSO{}, 1), nullptr);
  EXPECT_EQ(MutationRoll::ValueOf(nullptr), M::Default);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "empty"));
}

}  // namespace
}  // namespace brainrot
