// The mini-game list asset and the mini-game registry.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/data/data_assets.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/hub/scene_navigator.h"
#include "frame/minigames/minigame_data.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/util/time_freeze.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

// Overwrites each id with the entry's position, because Entry leaves ids unset and the list's rule
// is that the two match. Three entries get ids 0, 1 and 2.
SO_MiniGameData List(std::initializer_list<MiniGameData> entries) {
  SO_MiniGameData data;
  data.miniGameList = entries;
  for (std::size_t i = 0; i < data.miniGameList.size(); ++i) {
    data.miniGameList[i].id = static_cast<int>(i);
  }
  return data;
}

// One string serves as name, scene name and log name, so Entry("first") is expected back as log
// name "first" and location "map_first".
MiniGameData Entry(const char* log, bool adsBreak = false, bool adsAfk = false) {
  MiniGameData e;
  e.name = log;
  e.sceneName = log;
  e.gameLogName = log;
  e.adsBreak = adsBreak;
  e.adsAFK = adsAfk;
  return e;
}

class MiniGameRegistryTest : public testing::BootFixture {
 protected:
  // The list is handed over inside the callback because the registry takes its copy during
  // creation: by the time this returns, miniGameData is already null. When a registry already
  // exists the new one removes itself, so don't keep the reference returned for it.
  MiniGameRegistry& Registry(const SO_MiniGameData& data) {
    return Create("Registry").AddComponentWith<MiniGameRegistry>([&](MiniGameRegistry& r) {
      r.miniGameData = &data;
    });
  }
};

TEST_F(MiniGameRegistryTest, ReleasedListHasEveryGameOfTheHubLockedUntilItsGameIsBuilt) {
  const SO_MiniGameData* list = SO_MiniGameData::LoadDefault();
  ASSERT_NE(list, nullptr);
  // The 15 tiles first, then the hidden test courses of the layers.
  ASSERT_EQ(list->miniGameList.size(), 17u);
  // The tiles of the games built so far are unlocked.
  const std::set<std::size_t> built{0, 1, 2, 3, 4};
  // Sets drop duplicates, so a final size of 17 proves that no two entries share a scene or a log
  // name.
  std::set<std::string> scenes, logNames;
  for (std::size_t i = 0; i < list->miniGameList.size(); ++i) {
    const MiniGameData& e = list->miniGameList[i];
    EXPECT_EQ(e.id, static_cast<int>(i));
    EXPECT_FALSE(e.name.empty());
    EXPECT_EQ(e.hidden, i >= 15) << e.name;
    // Index 4 is built and so unlocked, index 5 is still locked, and the hidden courses at 15 and
    // 16 are never locked. Unlocking another game in the asset means adding its index to the built
    // set.
    EXPECT_EQ(e.isLocked, i < 15 && !built.contains(i)) << e.name;
    scenes.insert(e.sceneName);
    logNames.insert(e.gameLogName);
  }
  EXPECT_EQ(scenes.size(), 17u);
  EXPECT_EQ(logNames.size(), 17u);
  EXPECT_EQ(list->miniGameList[15].sceneName, "TemplateTestCourse");
  EXPECT_EQ(list->miniGameList[15].gameLogName, "template_test_course");
  EXPECT_EQ(list->miniGameList[16].sceneName, "GameplayTestCourse");
  EXPECT_EQ(list->miniGameList[16].gameLogName, "gameplay_test_course");
}

TEST_F(MiniGameRegistryTest, ListWhoseIdsDoNotMatchTheirPositionsIsRejectedWithTheField) {
  const std::string path = dataDir_.path() + "/bad_list.json";
  {
    // The inner block closes the stream, so the whole text is on disk before Load opens it. Entry
    // B sits at position 1 but carries id 5, and that one mismatch rejects the whole list.
    std::ofstream out(path);
    out << R"({"miniGameList":[{"name":"A","id":0,"sceneName":"A","gameLogName":"a"},)"
        << R"({"name":"B","id":5,"sceneName":"B","gameLogName":"b"}]})";
  }
  engine::DataAssets::SetRoot(dataDir_.path());
  EXPECT_EQ(engine::DataAssets::Load<SO_MiniGameData>("bad_list.json"), nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "bad_list.json"));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "must equal the entry's position 1"));
  // The asset root is shared static state and must not keep pointing at this test's directory. The
  // checks above are EXPECTs, so a failed one still reaches this reset.
  engine::DataAssets::SetRoot("");
}

TEST_F(MiniGameRegistryTest, NamesAndAdvertisementFlagsFollowTheCurrentIndex) {
  const SO_MiniGameData data =
      List({Entry("first"), Entry("both", true, true), Entry("afk", false, true)});
  MiniGameRegistry& registry = Registry(data);
  EXPECT_EQ(registry.miniGameData, nullptr);  // released once copied
  // Entry 1 sets both flags yet appears only in the break set: adsBreak wins over adsAFK, and an
  // index is never in both.
  EXPECT_EQ(MiniGameRegistry::MiniGameAdsBreak, std::set<int>{1});
  EXPECT_EQ(MiniGameRegistry::MiniGameAdsAFK, std::set<int>{2});
  struct Case {
    int index;
    const char* logName;
    const char* location;
    bool adsBreak;
    bool afk;
  };
  // An index outside the list falls back to entry 0, so 7 reads "first" and "map_first". With -1
  // the log name is also "first", but the location is "hub". CurrentIndex itself still returns the
  // raw number.
  for (const Case c :
       {Case{-1, "first", "hub", false, false}, Case{0, "first", "map_first", false, false},
        Case{1, "both", "map_both", true, false}, Case{2, "afk", "map_afk", false, true},
        Case{7, "first", "map_first", false, false}}) {
    SCOPED_TRACE(c.index);
    SceneNavigator::CurrentIndex = c.index;
    EXPECT_EQ(MiniGameRegistry::CurrentIndex(), c.index);
    EXPECT_EQ(MiniGameRegistry::CurrentLogName(), c.logName);
    EXPECT_EQ(MiniGameRegistry::CurrentLocationName(), c.location);
    EXPECT_EQ(MiniGameRegistry::IsAdsBreakGame(), c.adsBreak);
    EXPECT_EQ(MiniGameRegistry::IsAfkAdsGame(), c.afk);
  }
}

TEST_F(MiniGameRegistryTest, PlayTimeEventEveryFiveMinutesOfGameTimeAndNotWhileFrozen) {
  AnalyticsLogger::SetServiceInitialized(true);
  const SO_MiniGameData data = List({Entry("first")});
  MiniGameRegistry& registry = Registry(data);
  // 299 s is just short of the 300 s interval, and 2 s more crosses it, giving the event for
  // minute 5. The step of 0.25 s is exact in binary, so the sums don't drift around the limit.
  StepSeconds(299.0f, 0.25f);
  EXPECT_TRUE(AnalyticsEvents().empty());
  StepSeconds(2.0f, 0.25f);
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"play_time{time=5}"});
  TimeFreeze::Freeze(FreezeReason::NoInternet);
  // 400 s would be enough for another event if frozen time counted. After the release the total
  // goes from 301 s to 601 s, which gives minute 10.
  StepSeconds(400.0f, 0.25f);
  EXPECT_EQ(AnalyticsEvents().size(), 1u);
  TimeFreeze::Release(FreezeReason::NoInternet);
  StepSeconds(300.0f, 0.25f);
  EXPECT_EQ(AnalyticsEvents().back(), "play_time{time=10}");
  // The step is that of the next event: 1 and 2 have been sent, so 3 is due at 15 minutes.
  EXPECT_EQ(registry.playTimeStep(), 3);
  // A second registry removes itself: one event per interval, not two.
  Registry(data);
  StepSeconds(300.0f, 0.25f);
  EXPECT_EQ(AnalyticsEvents().size(), 3u);
  EXPECT_EQ(AnalyticsEvents().back(), "play_time{time=15}");
}

}  // namespace
}  // namespace frame
