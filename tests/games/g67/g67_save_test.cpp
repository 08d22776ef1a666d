// The 67 progress in the preferences: the twelve values, the load one
// second after the start, a corrupt text, and no save before the load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/save/saved_keys.h"
#include "tests/support/log_capture.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

namespace keys = frame::saved_keys;
using Upgrade = G67_DollarsManager::Upgrade;

// Every stored value as text, in the order the save writes them.
std::vector<std::string> Stored() {
  // std::to_string writes six decimals, so 25 becomes "25.000000". Expected texts have to be made
  // the same way, and smaller differences do not show.
  auto f = [](float v) { return std::to_string(v); };
  return {std::to_string(keys::kG67Cups.Get()),        f(keys::kG67SpeedLevel.Get()),
          std::to_string(keys::kG67MaxHealth.Get()),   f(keys::kG67PickupMultiplier.Get()),
          keys::kG67DollarReward.Get(),                keys::kG67Dollars.Get(),
          std::to_string(keys::kG67RebirthCount.Get()), f(keys::kG67RewardMultiplier.Get()),
          keys::kG67RebirthPrice.Get(),                keys::kG67RewardUpgradePrice.Get(),
          keys::kG67SpeedUpgradePrice.Get(),           keys::kG67HealthUpgradePrice.Get()};
}

// Reward and dollars come in as text so that a test can store something unreadable. The default
// values here all differ from those of a new game, so a load that did nothing cannot pass for a
// good one.
void StoreProgress(std::string_view reward = "1000", std::string_view dollars = "4000") {
  keys::kG67Cups.Set(3);
  keys::kG67SpeedLevel.Set(25.0f);
  keys::kG67MaxHealth.Set(500);
  keys::kG67PickupMultiplier.Set(1.4f);
  keys::kG67DollarReward.Set(reward);
  keys::kG67Dollars.Set(dollars);
  keys::kG67RebirthCount.Set(2);
  keys::kG67RewardMultiplier.Set(1.5f);
  keys::kG67RebirthPrice.Set("27377");
  keys::kG67RewardUpgradePrice.Set("228");
  keys::kG67SpeedUpgradePrice.Set("243");
  keys::kG67HealthUpgradePrice.Set("260");
}

class G67SaveTest : public G67ProgressFixture {
 protected:
  Progress Load() {
    Progress p = BuildProgress(/*withSave=*/true);
    // A quarter of a second past the load, which runs 1 s after the start. LoadDone is expected
    // even when the load stops at a bad text.
    Seconds(1.25f);
    EXPECT_TRUE(p.save->LoadDone());
    return p;
  }
};

TEST_F(G67SaveTest, TheTwelveValuesRoundTrip) {
  StoreProgress();
  const std::vector<std::string> stored = Stored();
  Progress p = Load();
  EXPECT_EQ(p.wallet->GetCups(), 3);
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 25.0f);
  EXPECT_EQ(player_.heal->maxHealth, 500);
  // The health is filled up to the loaded maximum, not left at the 100 of a new player.
  EXPECT_EQ(player_.heal->GetHealth(), 500);
  EXPECT_FLOAT_EQ(p.wallet->_mapMultiplyDollar, 1.4f);
  EXPECT_EQ(p.wallet->DollarReward(), 1000);
  EXPECT_EQ(p.wallet->GetDollars(), 4000);
  EXPECT_EQ(p.rebirth->currentRebirths, 2);
  EXPECT_FLOAT_EQ(p.rebirth->rewardMultiplier, 1.5f);
  EXPECT_EQ(p.rebirth->rebirthPrice, 27377);
  EXPECT_EQ(p.wallet->Price(Upgrade::DollarReward), 228);
  EXPECT_EQ(p.wallet->Price(Upgrade::Speed), 243);
  EXPECT_EQ(p.wallet->Price(Upgrade::Health), 260);
  // Emptied so that the comparison below finds only what the save itself writes; a value it
  // skipped would show up.
  engine::Prefs::DeleteAll();
  p.save->OnApplicationPause(true);
  EXPECT_EQ(Stored(), stored);
}

TEST_F(G67SaveTest, SavedDollarsAboveTheSavedPriceLoadCut) {
  StoreProgress("600", "9999");
  keys::kG67RebirthPrice.Set("5000");
  // Connected before the load, because the cut from 9999 to 5000 raises the event while loading.
  RaiseCount maxReached(G67_DollarsManager::MaxReached);
  Progress p = Load();
  EXPECT_EQ(p.wallet->GetDollars(), 5000);
  EXPECT_EQ(maxReached(), 1);
}

TEST_F(G67SaveTest, AFirstGameKeepsTheDefaultsAndSavesOnceLoaded) {
  Progress p = BuildProgress(/*withSave=*/true);
  Seconds(0.5f);
  // Pause, loss of focus and quit are the three occasions for a save, and each must hold back
  // until the load is done.
  p.save->OnApplicationPause(true);
  p.save->OnApplicationFocus(false);
  p.save->OnApplicationQuit();
  EXPECT_FALSE(engine::Prefs::HasKey(keys::kG67Cups.format));  // nothing before the load
  Seconds(0.75f);
  EXPECT_TRUE(p.save->LoadDone());
  EXPECT_EQ(p.wallet->GetDollars(), 0);
  EXPECT_EQ(p.wallet->DollarReward(), 600);
  EXPECT_EQ(p.rebirth->rebirthPrice, 5000);
  p.save->OnApplicationFocus(false);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"0", std::to_string(20.0f), "100", std::to_string(1.0f), "600",
                                                "0", "0", std::to_string(1.0f), "5000", "200", "200", "200"}));
}

TEST_F(G67SaveTest, APauseInTheFirstSecondWritesNothing) {
  StoreProgress();
  const std::vector<std::string> stored = Stored();
  Progress p = BuildProgress(/*withSave=*/true);
  Seconds(0.5f);
  // A save here would replace the stored 4000 dollars with the 0 of a game that has not loaded
  // yet.
  p.save->OnApplicationPause(true);
  p.save->OnApplicationFocus(false);
  p.save->OnApplicationQuit();
  EXPECT_EQ(Stored(), stored);
  Seconds(0.75f);
  EXPECT_EQ(p.wallet->GetDollars(), 4000);
}

TEST_F(G67SaveTest, AMalformedRewardStopsTheLoadAndLosesNothingElse) {
  // A number with a tail: it must be refused as a whole, not read as 12.
  StoreProgress("12x");
  engine::testing::LogCapture log;
  Progress p = Load();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "g67_dollar_reward"));
  // Applied before the bad text.
  EXPECT_EQ(p.wallet->GetCups(), 3);
  EXPECT_EQ(p.rebirth->currentRebirths, 2);
  EXPECT_EQ(p.rebirth->rebirthPrice, 27377);
  EXPECT_FLOAT_EQ(p.wallet->_mapMultiplyDollar, 1.4f);
  // Not reached.
  EXPECT_EQ(p.wallet->GetDollars(), 0);
  EXPECT_EQ(p.wallet->DollarReward(), 600);
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 20.0f);
  EXPECT_EQ(p.wallet->Price(Upgrade::Speed), 200);
  // A save mends the bad text and keeps what the load never reached.
  p.save->OnApplicationPause(true);
  EXPECT_EQ(keys::kG67DollarReward.Get(), "600");
  // Writing the wallet's 0 here would wipe out real progress. The save therefore leaves alone the
  // values that were never loaded, while the bad reward is replaced by the current 600.
  EXPECT_EQ(keys::kG67Dollars.Get(), "4000");
  EXPECT_EQ(keys::kG67SpeedLevel.Get(), 25.0f);
  EXPECT_EQ(keys::kG67MaxHealth.Get(), 500);
  EXPECT_EQ(keys::kG67SpeedUpgradePrice.Get(), "243");
  EXPECT_EQ(keys::kG67Cups.Get(), 3);
}

TEST_F(G67SaveTest, TheDoubleRewardIsSavedWithoutItsDoubling) {
  Progress p = Load();
  p.wallet->SetDollarReward(800);
  // Doubling is temporary. If 1600 were stored, the next load would take it as the plain reward
  // and another doubling would make it 3200.
  p.wallet->DoubleReward();
  ASSERT_EQ(p.wallet->DollarReward(), 1600);
  player_.speed->DoubleSpeed(2);
  p.save->OnApplicationQuit();
  EXPECT_EQ(keys::kG67DollarReward.Get(), "800");
  // The doubled speed is left out in the same way: the stored level stays at 20.
  EXPECT_EQ(keys::kG67SpeedLevel.Get(), 20.0f);
}

}  // namespace
}  // namespace g67::testing
