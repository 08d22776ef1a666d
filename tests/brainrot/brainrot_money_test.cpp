/*
 * Checks the money formulas alone and then through a pooled brainrot. The row test covers income,
 * upgrade price and sell price by level, mutation and event, the conversion test covers the edges
 * of turning a float into 64-bit money, and the upgrade test compares levels reached step by step
 * with a level set at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "brainrot/model/brainrot_money.h"
#include "tests/brainrot/brainrot_fixture.h"

namespace brainrot {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct MoneyRow {
  const char* name;
  std::int64_t base;
  int level;
  float mutation;
  float event;
  std::int64_t income;
  std::int64_t upgradePrice;
  std::int64_t sell;
};

TEST(BrainrotMoneyTest, RulesByLevelMutationAndEvent) {
  // Income is event x mutation x 1.25^level x base, the upgrade price 1.5^level x base and the
  // sell price mutation x base, with fractions cut off. For x2.5, base 1000, level 2: 2.5 x 1.5625
  // x 1000 = 3906.25 gives 3906, the upgrade costs 2250 and the sale brings 2500. The event factor
  // touches income alone.
  const MoneyRow rows[] = {
      {"base 100 level 0", 100, 0, 1.0f, 1.0f, 100, 100, 100},
      {"base 100 level 1", 100, 1, 1.0f, 1.0f, 125, 150, 100},
      {"base 100 level 2", 100, 2, 1.0f, 1.0f, 156, 225, 100},
      {"x2.5 base 1000 level 0", 1000, 0, 2.5f, 1.0f, 2500, 1000, 2500},
      {"x2.5 base 1000 level 2", 1000, 2, 2.5f, 1.0f, 3906, 2250, 2500},
      {"event x2 base 100 level 0", 100, 0, 1.0f, 2.0f, 200, 100, 100},
      {"event x2 base 100 level 1", 100, 1, 1.0f, 2.0f, 250, 150, 100},
      {"base 1000 level 90", 1000, 90, 1.0f, 1.0f,
       BrainrotMoney::MoneyFromFloat(std::pow(1.25f, 90.0f) * 1000.0f),
       BrainrotMoney::MoneyFromFloat(std::pow(1.5f, 90.0f) * 1000.0f), 1000},
      {"base 1000 level 91: the upgrade price saturates", 1000, 91, 1.0f, 1.0f,
       BrainrotMoney::MoneyFromFloat(std::pow(1.25f, 91.0f) * 1000.0f), kMax, 1000},
  };
  for (const MoneyRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BrainrotMoney::Income(row.event, row.mutation, BrainrotMoney::LevelFactor(row.level),
                                    row.base),
              row.income);
    EXPECT_EQ(BrainrotMoney::UpgradePriceAt(row.level, row.base), row.upgradePrice);
    EXPECT_EQ(BrainrotMoney::SellPrice(row.mutation, row.base), row.sell);
  }
  // Level 90 is the last one below the limit.
  EXPECT_GT(BrainrotMoney::UpgradePriceAt(90, 1000), 6'000'000'000'000'000'000);
  // Level 90 comes to about 7.05e18, below the 64-bit limit of about 9.22e18. One more factor of
  // 1.5 gives about 1.06e19, so level 91 is held at the limit.
  EXPECT_LT(BrainrotMoney::UpgradePriceAt(90, 1000), kMax);
}

TEST(BrainrotMoneyTest, ConversionTruncatesAndSaturates) {
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(505.9f), 505);
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(-505.9f), -505);
  // In C++ a plain cast of a float outside the integer's range, or of NaN, is undefined, so these
  // inputs need defined results of their own.
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(9.3e18f), kMax);
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(std::numeric_limits<float>::infinity()), kMax);
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(-1e30f), kMin);
  EXPECT_EQ(BrainrotMoney::MoneyFromFloat(std::nanf("")), 0);
  // A price already at the limit stays there instead of overflowing when it is raised again.
  EXPECT_EQ(BrainrotMoney::NextUpgradePrice(kMax), kMax);
  EXPECT_EQ(BrainrotMoney::SlotIncome(1.5f, 3906), 5859);
  EXPECT_EQ(BrainrotMoney::SlotIncome(2.0f, kMax), kMax);
}

using BrainrotUpgradeTest = testing::BrainrotFixture;

// Four upgrades compound from the truncated price (100, 150, 225, 337, 505)
// while a brainrot restored at level 4 gets the direct price 506.
TEST_F(BrainrotUpgradeTest, UpgradesCompoundWhileALevelSetDirectlyDoesNot) {
  MakeScene();
  Brainrot& upgraded = Spawn(0);
  for (int i = 0; i < 4; ++i) upgraded.Upgrade();
  Brainrot& restored = Spawn(0, 4);

  EXPECT_EQ(upgraded.Level, 4);
  EXPECT_EQ(upgraded.UpgradePrice, 505);
  EXPECT_EQ(restored.UpgradePrice, 506);
  // Profit is computed from the level and not from the previous profit. Compounding with
  // truncation would run 100, 125, 156, 195, 243 and miss the 244 by one.
  EXPECT_EQ(upgraded.Profit, restored.Profit);
  EXPECT_EQ(restored.Profit, 244);  // 1.25^4 x 100 = 244.14
  // The sell price ignores the level.
  EXPECT_EQ(upgraded.Price, 100);
  EXPECT_EQ(upgraded.m_profitText->text(), "$244/s");
}

}  // namespace
}  // namespace brainrot
