#include <gtest/gtest.h>

#include <vector>

#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/routine.h"
#include "frame/constants/game_constants.h"
#include "frame/settings/game_settings.h"
#include "frame/settings/vibration.h"
#include "frame/util/debug_log.h"
#include "frame/util/routine_host.h"
#include "frame/util/wait_cache.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using engine::LogLevel;
using UtilitiesTest = testing::FrameFixture;

class Probe : public engine::Component {};

TEST(WaitCache, TheSameDurationGivesTheSameWait) {
  const engine::WaitForSeconds& half = WaitCache::Get(0.5f);
  EXPECT_EQ(&WaitCache::Get(0.5f), &half);
  EXPECT_EQ(half.seconds, 0.5f);
  const engine::WaitForSeconds& other = WaitCache::Get(0.25f);
  EXPECT_NE(&other, &half);
  for (int i = 1; i < 200; ++i) WaitCache::Get(static_cast<float>(i));  // grow the map
  EXPECT_EQ(&WaitCache::Get(0.5f), &half);
  EXPECT_EQ(half.seconds, 0.5f);
}

engine::Routine WaitThenMark(bool* done) {
  co_await WaitCache::Get(1.0f);
  *done = true;
}

TEST_F(UtilitiesTest, RoutineHostRunsAndStopsRoutinesAndStaysSingle) {
  bool done = false;
  logs_.Clear();
  EXPECT_FALSE(RoutineHost::Run(WaitThenMark(&done)).IsRunning());  // no host yet
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no routine host"));

  auto& hostObject = Create("Host");
  hostObject.AddComponent<RoutineHost>();
  engine::RoutineHandle handle = RoutineHost::Run(WaitThenMark(&done));
  EXPECT_TRUE(handle.IsRunning());
  StepSeconds(0.5f);
  EXPECT_FALSE(done);
  StepSeconds(0.6f);
  EXPECT_TRUE(done);

  bool stopped = false;
  handle = RoutineHost::Run(WaitThenMark(&stopped));
  RoutineHost::Stop(handle);
  StepSeconds(1.5f);
  EXPECT_FALSE(stopped);

  auto& second = Create("Second host");
  const engine::Ref<engine::GameObject> secondRef = &second;
  second.AddComponent<RoutineHost>();
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(&RoutineHost::Instance()->gameObject(), &hostObject);
}

TEST_F(UtilitiesTest, DebugLogWritesOnlyWhenEnabledWithTheCallersType) {
  Probe& probe = Create("Gate").AddComponent<Probe>();
  logs_.Clear();
  DebugLog::SetEnabled(false);
  DebugLog::Log(probe, "quiet");
  DebugLog::LogError(probe, "quiet");
  DebugLog::LogPlain(42);
  EXPECT_TRUE(logs_.lines().empty());

  DebugLog::SetEnabled(true);
  DebugLog::Log(probe, "config fetched");
  DebugLog::LogError(probe, "fetch failed");
  DebugLog::LogPlain(42);
  DebugLog::SetEnabled(false);
  ASSERT_EQ(logs_.lines().size(), 3u);
  EXPECT_EQ(logs_.lines()[0].level, LogLevel::Info);
  EXPECT_EQ(logs_.lines()[0].context, "Gate");
  EXPECT_EQ(logs_.lines()[0].message, "[Probe] config fetched");
  EXPECT_EQ(logs_.lines()[1].level, LogLevel::Error);
  EXPECT_EQ(logs_.lines()[1].message, "[Probe] fetch failed");
  EXPECT_EQ(logs_.lines()[2].message, "42");
}

TEST(GameConstants, EventNamesAreQualifiedByTheGivenName) {
  struct Case {
    std::string name;
    const char* expected;
  };
  const Case cases[] = {
      {GameConstants::GetPlayerRebirthEvent("lucky"), "player_rebirth_game_lucky"},
      {GameConstants::GetRewardedBuySkinInShopEvent("home"), "rw_buy_skin_in_shop_home"},
      {GameConstants::GetRewardedBuyWingInShopEvent("home"), "rw_buy_wing_in_shop_home"},
      {GameConstants::GetRewardedBuySkinInMapEvent("climb"), "rw_buy_skin_in_map_game_climb"},
      {GameConstants::GetRewardedBuyCheckpointEvent("school"),
       "rw_player_buy_checkpoint_game_school"},
      {GameConstants::GetCheckpointReachedEvent("67"), "player_checkpoint_reached_game_67"},
      {GameConstants::GetStartTutorialEvent("dig"), "start_tutorial_dig"},
      {GameConstants::GetCompleteQuestEvent("dig"), "complete_quest_dig"},
      {GameConstants::GetStartNightEvent("dig"), "start_night_game_dig"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
  EXPECT_EQ(GameConstants::MinigameIndexParam, "minigame_index");
  EXPECT_EQ(GameConstants::ErrorMessageParam, "errormsg");
  EXPECT_EQ(GameConstants::GetNoAdsText(), "No ads available!");
  EXPECT_EQ(GameConstants::BotNames.front(), "ALEX");
  EXPECT_EQ(GameConstants::BotNames.back(), "JAYDEN");
}

TEST_F(UtilitiesTest, VibrationFollowsTheSetting) {
  GameSettings::VibrationOn = false;
  Vibration::Vibrate(50);
  EXPECT_TRUE(device::DeviceServices::LocalSystem()->Vibrations().empty());
  GameSettings::SetVibrationOn(true);
  Vibration::Vibrate(50);
  EXPECT_EQ(device::DeviceServices::LocalSystem()->Vibrations(), std::vector<int>{50});
}

}  // namespace
}  // namespace frame
