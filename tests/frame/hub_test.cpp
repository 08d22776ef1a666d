// The hub: tiles, entering and leaving a mini-game behind the loading
// screen, the navigator's analytics and index, and the one hub root.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/random.h"
#include "frame/hub/ui_home.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/rate/rate_manager.h"
#include "frame/rate/rate_popup.h"
#include "frame/save/save_store.h"
#include "tests/frame/hub_fixture.h"

namespace frame {
namespace {

using testing::Game;
using testing::MakeList;

// Plays through the hub as a player would: tap a tile, wait for the loading bar, land in the
// game's scene and come home through the settings popup. Most tests fill list_ before EnterHub,
// because the tiles are built from it, and then check the active scene, the navigator's index, the
// saved index, the ads and the analytics events. The timing steps fall on either side of a bar
// that takes about three seconds, followed by the scene load. Ad counts and events add up over a
// test, so later expectations include earlier rounds.
class HubTest : public testing::HubFixture {
 protected:
  // Local time of day on the fixture's wall clock (UTC, midnight start).
  void SetTimeOfDay(int hour, int minute) {
    // Takes off the seconds since UTC midnight and adds the wanted time, so the date stays. For
    // example, 90061 % 86400 = 3661, which steps back 1 h 1 min 1 s to midnight.
    const auto now = wallClock_.Now();
    wallClock_.Set(now - std::chrono::seconds(wallClock_.UnixSeconds() % 86400) +
                   std::chrono::hours(hour) + std::chrono::minutes(minute));
  }
  MiniGameButton& Tile(int i) { return *hub().uiHome->tiles()[static_cast<std::size_t>(i)]; }
  // std::stoi stops at the first character that is not a digit, so a grouped "3,000" would read as
  // 3 and fail the lower bound. Text without a leading number throws.
  int OnlineCount(int i) { return std::stoi(Tile(i).countOnlineText->text()); }
  // Taps the tile, lets the bar fill and the scene load.
  void Enter(int i) {
    // A failed ASSERT leaves only this helper; the calling test carries on and fails at its own
    // checks.
    ASSERT_TRUE(engine::UiDriver::Tap(TilePath(i)));
    StepSeconds(3.0f);
    StepSeconds(1.5f);
  }
  void GoHomeThroughSettings() {
    ASSERT_TRUE(engine::UiDriver::Tap(FrameScenes::kPlaceholderSettingsPath));
    StepSeconds(0.5f);
    ASSERT_TRUE(engine::UiDriver::Tap(FrameScenes::kHomeButtonPath));
    StepSeconds(3.0f);
    StepSeconds(1.5f);
  }
};

TEST_F(HubTest, TilesGetTheirBadgesAndOnlineCounts) {
  struct Case {
    int hour;
    int factor;
  };
  // At half past, hours 11 and 21 double the counts while 10 and 22 do not, which pins both ends
  // of the busy period to within an hour.
  for (const Case c : {Case{10, 1}, Case{11, 2}, Case{21, 2}, Case{22, 1}}) {
    SCOPED_TRACE(c.hour);
    SetTimeOfDay(c.hour, 30);
    // Seven tiles cover each badge group: three most played, two new and two with neither.
    list_ = MakeList({Game("a", "Placeholder"), Game("b", "Placeholder"), Game("c", "Placeholder"),
                      Game("d", "Placeholder"), Game("e", "Placeholder"), Game("f", "Placeholder"),
                      Game("g", "Placeholder")});
    EnterHub();
    ASSERT_EQ(hub().uiHome->tiles().size(), 7u);
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Tile(i).mostPlayer->activeSelf(), i < 3);
      EXPECT_EQ(Tile(i).newGame->activeSelf(), i == 3 || i == 4);
      EXPECT_FALSE(Tile(i).comingSoon->activeSelf());
      EXPECT_EQ(Tile(i).gameNameText->text(), list_.miniGameList[i].name);
      const int count = OnlineCount(i);
      // The five badged tiles draw from 3000 to 4999, the rest from 500 to 2499. In busy hours
      // that becomes 6000 to 9998 and 1000 to 4998.
      const int low = (i < 5 ? 3000 : 500) * c.factor;
      const int high = (i < 5 ? 4999 : 2499) * c.factor;
      EXPECT_GE(count, low);
      EXPECT_LE(count, high);
      // A doubled count must be even, which shows that the drawn number was multiplied and not
      // taken from a wider range.
      EXPECT_EQ(count % c.factor, 0);
    }
    Relaunch();
    FrameScenes::Register();
  }
}

TEST_F(HubTest, LockedTileShowsComingSoonAndOnlyToasts) {
  list_ = MakeList({Game("a", "Placeholder"), Game("locked", "Placeholder", true)});
  EnterHub();
  MiniGameButton& locked = Tile(1);
  // Two parents up from the most-played badge is the container of all badges, so a locked tile
  // hides the online count along with them.
  EXPECT_FALSE(locked.mostPlayer->transform().parent()->parent()->gameObject().activeSelf());
  EXPECT_TRUE(locked.comingSoon->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Tap(TilePath(1)));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Coming soon!"});
  EXPECT_FALSE(LoadingShows());
  // Longer than the bar takes to fill, so a load started by mistake would have changed the index
  // by now.
  StepSeconds(4.0f);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(SceneNavigator::CurrentIndex, -1);
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(HubTest, EnteringAndLeavingAMiniGame) {
  list_ = MakeList({Game("first", "Placeholder"), Game("second", "Placeholder")});
  EnterHub();
  EXPECT_EQ(SaveStore::CurrentMinigame, 0);  // 0 from program start
  EXPECT_EQ(SceneNavigator::CurrentIndex, -1);
  ASSERT_TRUE(engine::UiDriver::Tap(TilePath(1)));
  EXPECT_TRUE(LoadingShows());
  EXPECT_EQ(ads_.Count("mrec show"), 1);
  // 2.9 seconds is just short of a full bar and the next 0.2 takes it past, so the home panel must
  // vanish between the two checks.
  StepSeconds(2.9f);
  EXPECT_TRUE(HomeShows());
  StepSeconds(0.2f);
  // The bar is full: the home panel goes, the index is set before the load.
  EXPECT_FALSE(HomeShows());
  EXPECT_EQ(SceneNavigator::CurrentIndex, 1);
  EXPECT_EQ(SaveStore::CurrentMinigame, 1);
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"start_game{minigame_index=log_second}"});
  EXPECT_EQ(ActiveScene(), "Home");
  StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), "Placeholder");
  EXPECT_FALSE(LoadingShows());
  EXPECT_TRUE(hub().settingPopup->m_buttonHomeContainer->activeSelf());

  // Home through the settings popup.
  ASSERT_TRUE(engine::UiDriver::Tap(FrameScenes::kPlaceholderSettingsPath));
  StepSeconds(0.5f);
  EXPECT_TRUE(hub().settingPopup->isShow);
  ASSERT_TRUE(engine::UiDriver::Tap(FrameScenes::kHomeButtonPath));
  EXPECT_FALSE(hub().settingPopup->isShow);
  // The trailing number is the index of the game being played, here 1; the same popup closed in
  // the hub reports -1.
  EXPECT_EQ(ads_.Count("interstitial inter_close_popup 1"), 1);
  StepSeconds(3.05f);
  // -1 at once, before the home scene has loaded.
  EXPECT_EQ(SaveStore::CurrentMinigame, -1);
  EXPECT_EQ(SceneNavigator::CurrentIndex, -1);
  EXPECT_EQ(ActiveScene(), "Placeholder");
  EXPECT_EQ(ads_.Count("interstitial inter_back_home -1"), 1);
  EXPECT_TRUE(HomeShows());
  StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(LoadingShows());
  EXPECT_FALSE(hub().settingPopup->m_buttonHomeContainer->activeSelf());

  // The same game again replays; another one starts.
  Enter(1);
  GoHomeThroughSettings();
  Enter(0);
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"start_game{minigame_index=log_second}",
                                                         "replay_game{minigame_index=log_second}",
                                                         "start_game{minigame_index=log_first}"}));
}

TEST_F(HubTest, RatePopupTakesThePlaceOfTheBackHomeInterstitialOnce) {
  list_ = MakeList({Game("first", "Placeholder")});
  EnterHub();
  InitGame::on_off_rate = true;
  Enter(0);
  GoHomeThroughSettings();
  EXPECT_EQ(ads_.Count("interstitial inter_back_home -1"), 0);
  // Rating counts as done as soon as the popup has been shown, before a star is chosen.
  EXPECT_TRUE(SaveStore::GetRateDone());
  EXPECT_TRUE(RateManager::PopupShowing);
  EXPECT_GE(ads_.Count("banner show"), 1);
  RateManager::Instance()->popup()->OnStarClick(4);
  StepSeconds(3.0f);
  Enter(0);
  GoHomeThroughSettings();
  // The count was 0 after the first return, so this one comes from the second: with rating done,
  // the interstitial is back.
  EXPECT_EQ(ads_.Count("interstitial inter_back_home -1"), 1);
}

TEST_F(HubTest, TappingASecondTileWhileTheBarFillsLoadsOnlyTheFirst) {
  // The second game names a scene other than Placeholder, so the active scene at the end tells
  // which request was carried out.
  list_ = MakeList({Game("first", "Placeholder"), Game("second", "Missing")});
  EnterHub();
  ASSERT_TRUE(engine::UiDriver::Tap(TilePath(0)));
  StepSeconds(1.0f);
  // The loading screen covers the tiles; a second request reaching it is
  // dropped but for its advertisement calls.
  EXPECT_FALSE(engine::UiDriver::Tap(TilePath(1)));
  // Calls the handler directly, since the tap above was stopped by the loading screen. This tests
  // the navigator's own guard against a second request.
  Tile(1).OnClick();
  EXPECT_EQ(ads_.Count("mrec show"), 2);
  StepSeconds(4.0f);
  EXPECT_EQ(ActiveScene(), "Placeholder");
  EXPECT_EQ(SceneNavigator::CurrentIndex, 0);
  EXPECT_EQ(AnalyticsEvents().size(), 1u);
}

TEST_F(HubTest, AGameThatCannotLoadLeavesThePlayerInTheHub) {
  list_ = MakeList({Game("broken", "NoSuchScene")});
  EnterHub();
  ASSERT_TRUE(engine::UiDriver::Tap(TilePath(0)));
  StepSeconds(3.1f);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(SceneNavigator::CurrentIndex, -1);
  // The saved index was 0 at program start, so -1 shows that the failed load resets it and does
  // not merely leave it alone.
  EXPECT_EQ(SaveStore::CurrentMinigame, -1);
  EXPECT_TRUE(HomeShows());
  EXPECT_FALSE(LoadingShows());
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(SceneNavigator::kLoadFailedText)});
  EXPECT_TRUE(AnalyticsEvents().empty());
  // The settings popup of the hub offers no way home, as before the tap.
  EXPECT_FALSE(hub().settingPopup->m_buttonHomeContainer->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Tap(FrameScenes::kSettingsButtonPath));
  StepSeconds(0.5f);
  ASSERT_TRUE(hub().settingPopup->isShow);
  EXPECT_FALSE(engine::UiDriver::Tap(FrameScenes::kHomeButtonPath));
  // Going home would ask for its interstitial after about three seconds, so four seconds of
  // silence shows that no trip home began.
  StepSeconds(4.0f);
  EXPECT_EQ(ads_.Count("interstitial inter_back_home -1"), 0);
}

TEST_F(HubTest, TheHubIsBuiltOnceAndItsPlayTimeCounterRunsOn) {
  list_ = MakeList({Game("first", "Placeholder")});
  EnterHub();
  StepSeconds(301.0f, 0.25f);
  // 301 seconds pass the 300-second mark, reported as 5 minutes.
  ASSERT_EQ(AnalyticsEvents().back(), "play_time{time=5}");
  Enter(0);
  GoHomeThroughSettings();
  Enter(0);
  GoHomeThroughSettings();
  EXPECT_EQ(runtime().FindObjectsOfType<SceneNavigator>(true).size(), 1u);
  EXPECT_EQ(runtime().FindObjectsOfType<MiniGameRegistry>(true).size(), 1u);
  EXPECT_EQ(runtime().FindObjectsOfType<HomeUIController>(true).size(), 1u);
  EXPECT_EQ(hub().uiHome->tiles().size(), 1u);
  const std::size_t before = AnalyticsEvents().size();
  StepSeconds(300.0f, 0.25f);
  // The two round trips add about 19 seconds, so the total goes from roughly 320 to 620 and passes
  // only the 600-second mark. A counter restarted by a scene load would report 5 again, and a
  // second counter would add an extra event.
  ASSERT_EQ(AnalyticsEvents().size(), before + 1);
  EXPECT_EQ(AnalyticsEvents().back(), "play_time{time=10}");
}

}  // namespace
}  // namespace frame
