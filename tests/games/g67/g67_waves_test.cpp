// Enemy waves on a scripted random source: timing, kinds, festive and
// special waves, the moving switch, the end trigger and missing templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {
namespace {

// Runs the enemy manager against scripted draws and reads the waves back from the trace as time,
// kind and enemy. A test queues the random values, builds the lane, may set the wave count, and
// then lets time pass; the count must be in place before the first wave at 11 seconds, since it
// decides which wave comes. Frames are an eighth of a second, so waits ending in .875 stop one
// frame short of an event. Enemy positions are read as local z, which grows down the lane.
class G67WavesTest : public G67Fixture {
 protected:
  // "11.00 random _67" for each wave line of the trace.
  std::vector<std::string> Waves() const {
    std::vector<std::string> out;
    std::istringstream in(trace_.Text());
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(" game wave ");
      // The marker is 11 characters long with its spaces, so this joins what stands before and
      // after it: "11.00 game wave random _67" becomes "11.00 random _67".
      if (at != std::string::npos) out.push_back(line.substr(0, at) + " " + line.substr(at + 11));
    }
    return out;
  }
  std::vector<std::string> WaveKinds() const {
    std::vector<std::string> out;
    // Drops the time by cutting after the first space.
    for (const std::string& w : Waves()) out.push_back(w.substr(w.find(' ') + 1));
    return out;
  }
  static float LocalZ(const G67_Enemy& e) { return e.transform().localPosition().z; }

  frame::testing::TraceCapture trace_;
};

TEST_F(G67WavesTest, TheFirstWaveComesAtElevenSecondsAndTheNextAfterTheDrawnInterval) {
  // The interval drawn when the first wave comes, which puts the second at 11 + 25 = 36 seconds.
  random_.floats = {25.0f};
  Lane lane = BuildLane();
  Seconds(10.875f);
  EXPECT_TRUE(Waves().empty());
  Seconds(0.125f);
  EXPECT_EQ(Waves(), (std::vector<std::string>{"11.00 random _67"}));
  // One draw only, for the kind, so nothing was drawn before the wave was due.
  EXPECT_EQ(random_.intRanges, (std::vector<std::pair<int, int>>{{0, 22}}));
  EXPECT_EQ(lane.manager->_timeSpawn, 25.0f);
  EXPECT_EQ(lane.manager->_waveCount, 1);
  ASSERT_EQ(ActiveEnemies().size(), 1u);
  EXPECT_TRUE(ActiveEnemies()[0]->isMoving);
  EXPECT_EQ(lane.top[0]->text(), "Lv.3 67 is coming!");
  EXPECT_EQ(lane.top[0]->color(), G67_NotifyManager::kRed);
  Seconds(24.875f);
  EXPECT_EQ(Waves().size(), 1u);
  Seconds(0.125f);
  EXPECT_EQ(Waves().back(), "36.00 random _67");
}

TEST_F(G67WavesTest, CountsRunToTheFestiveWaveAndStartAgainAtOne) {
  Lane lane = BuildLane();
  Seconds(191.0f);  // waves 0 to 9, 20 s apart from 11 s
  std::vector<std::string> expected;
  // Count 3 is the fixed toilet wave and takes no random kind.
  for (int count = 0; count < 10; ++count) expected.push_back(count == 3 ? "fixed _toilet" : "random _67");
  EXPECT_EQ(WaveKinds(), expected);
  EXPECT_EQ(lane.manager->_waveCount, 10);
  Seconds(20.0f);  // 211 s: the festive wave
  EXPECT_TRUE(lane.manager->specialWaveRunning);
  // Reset to 1 when the festive wave starts, not when it ends.
  EXPECT_EQ(lane.manager->_waveCount, 1);
  EXPECT_TRUE(lane.centre[0]->gameObject().activeSelf());
  EXPECT_EQ(lane.centre[0]->text(), "FESTIVE WAVE!");
  Seconds(43.0f);  // 254 s: five seconds after the last one the wave ends, 20 s later the next
  const std::vector<std::string> waves = Waves();
  ASSERT_EQ(waves.size(), 15u);
  // The first festive enemy comes 3 seconds after the start at 211, the others 5 seconds apart.
  EXPECT_EQ(std::vector<std::string>(waves.begin() + 10, waves.end()),
            (std::vector<std::string>{"214.00 festive _deer", "219.00 festive _christmas",
                                      "224.00 festive _christmas2", "229.00 festive _snow",
                                      "254.00 random _67"}));
  EXPECT_FALSE(lane.manager->specialWaveRunning);
  EXPECT_EQ(lane.manager->_waveCount, 2);
}

TEST_F(G67WavesTest, AStartingCountOfTwentyGivesTheSpecialWaveFirst) {
  random_.ints = {7};  // the next festive index
  Lane lane = BuildLane();
  // Set after building and before the timer runs out, so the first wave due is already the special
  // one.
  lane.manager->_waveCount = 20;
  Seconds(11.0f);
  EXPECT_EQ(lane.centre[0]->text(), "SPECIAL WAVE!");
  // The only draw is for the next festive index; the special wave's enemies come in a fixed order.
  EXPECT_EQ(random_.intRanges, (std::vector<std::pair<int, int>>{{3, 19}}));
  EXPECT_EQ(lane.manager->festiveWaveIndex, 7);
  EXPECT_EQ(lane.manager->_waveCount, 1);
  // Ends at 39 seconds, exactly on the sixth enemy: 11 + 3 + 5 x 5.
  Seconds(28.0f);
  EXPECT_EQ(Waves(), (std::vector<std::string>{"14.00 special _satan", "19.00 special _snow",
                                               "24.00 special _runner", "29.00 special _troll",
                                               "34.00 special _christmas2", "39.00 special _rapper2"}));
}

TEST_F(G67WavesTest, TheMovingSwitchFreezesEveryActiveEnemyAndALaterReleaseMoves) {
  Lane lane = BuildLane({G67_EnemyType::_troll}, true);
  Frames(1);
  lane.manager->SpawnTroll();
  Seconds(1.0f);
  G67_Enemy& first = *ActiveEnemies().at(0);
  G67_EnemyManager::SetEnemiesMoving(false);
  const float frozen = LocalZ(first);
  Seconds(1.0f);
  // Exact equality is meant: a frozen enemy must not move at all.
  EXPECT_EQ(LocalZ(first), frozen);
  lane.manager->SpawnTroll();
  ASSERT_EQ(ActiveEnemies().size(), 2u);
  // The order of the active list is not relied on, so the new troll is found by not being the
  // first one.
  G67_Enemy& second = ActiveEnemies().at(0) == &first ? *ActiveEnemies().at(1) : *ActiveEnemies().at(0);
  Seconds(1.0f);
  // The switch acts on enemies active at the time of the call, so one released later moves at its
  // normal 5 units a second.
  EXPECT_NEAR(LocalZ(second), 5.0f, 0.01f);
  EXPECT_EQ(LocalZ(first), frozen);
  G67_EnemyManager::SetEnemiesMoving(true);
  Seconds(1.0f);
  // It goes on from where it stopped, without making up for the frozen time.
  EXPECT_NEAR(LocalZ(first), frozen + 5.0f, 0.01f);
  // The troll leaves the wave count and timer alone.
  EXPECT_EQ(lane.manager->_waveCount, 0);
  EXPECT_EQ(WaveKinds(), (std::vector<std::string>{"troll _troll", "troll _troll"}));
}

TEST_F(G67WavesTest, AnEnemyAtTheEndTriggerGoesBackToThePoolAndReturnsAtTheSpawnLine) {
  Lane lane = BuildLane({G67_EnemyType::_troll}, true);
  Frames(1);
  lane.manager->SpawnTroll();
  G67_Enemy* troll = ActiveEnemies().at(0);
  // 11 x 5 = 55 units, still short of the trigger at 59, which the troll reaches after about 11.8
  // seconds.
  Seconds(11.0f);
  EXPECT_TRUE(troll->gameObject().activeSelf());
  Seconds(1.5f);  // the front face of the trigger is 59 units down the lane
  EXPECT_FALSE(troll->gameObject().activeSelf());
  EXPECT_EQ(LocalZ(*troll), 0.0f);
  lane.manager->SpawnTroll();
  ASSERT_EQ(ActiveEnemies().size(), 1u);
  // The same object comes back from the pool, so its position must have been reset.
  EXPECT_EQ(ActiveEnemies()[0], troll);
  EXPECT_EQ(LocalZ(*troll), 0.0f);
  Seconds(0.5f);
  EXPECT_NEAR(LocalZ(*troll), 2.5f, 0.01f);
}

TEST_F(G67WavesTest, ARandomKindWithoutATemplateDrawsAgainNextFrame) {
  random_.ints = {5, 0};  // `_67orange` has no template
  Lane lane = BuildLane({G67_EnemyType::_67});
  // The draw at 11.000 gives 5 and finds no template; the one a frame later, at 11.125, gives 0.
  // The trace prints that time as 11.12.
  Seconds(11.125f);
  EXPECT_EQ(Waves(), (std::vector<std::string>{"11.12 random _67"}));
  // The failed draw did not count as a wave.
  EXPECT_EQ(lane.manager->_waveCount, 1);
}

TEST_F(G67WavesTest, TheFixedWaveWithoutAToiletIsSkippedWithoutResettingTheTimer) {
  Lane lane = BuildLane({G67_EnemyType::_67});
  lane.manager->_waveCount = 3;
  Seconds(11.0f);
  EXPECT_TRUE(Waves().empty());
  // Unlike a failed random draw, the skipped fixed wave does move the count on. Otherwise the
  // manager would meet count 3 again on every frame.
  EXPECT_EQ(lane.manager->_waveCount, 4);
  Seconds(0.125f);
  EXPECT_EQ(Waves(), (std::vector<std::string>{"11.12 random _67"}));
  EXPECT_EQ(lane.manager->_waveCount, 5);
}

TEST_F(G67WavesTest, SpecialEntriesWithoutTemplatesAreSkippedAndATrollNeedsOne) {
  Lane lane = BuildLane({G67_EnemyType::_satan, G67_EnemyType::_rapper2});
  lane.manager->_waveCount = 20;
  lane.manager->SpawnTroll();  // no troll template: nothing
  Seconds(40.0f);
  // Skipped entries take up no time: the second enemy follows 5 seconds after the first, although
  // four kinds stand between them in the order. The troll call left no line either.
  EXPECT_EQ(Waves(), (std::vector<std::string>{"14.00 special _satan", "19.00 special _rapper2"}));
  EXPECT_FALSE(lane.manager->specialWaveRunning);
}

TEST_F(G67WavesTest, TheHandSwingsBetweenMinusAndPlusThreeAndNeverRestsAtItsStart) {
  BuildLane({G67_EnemyType::_67}, false);
  G67_HandEnemy* hand = nullptr;
  Build([&] {
    engine::GameObject& go = Create("Hand");
    go.transform().SetLocalPosition({0, 1, 10});
    // Makes the first swing go towards 7, which is checked below.
    hand = &go.AddComponentWith<G67_HandEnemy>([](G67_HandEnemy& h) { h.down = true; });
  });
  std::vector<float> seen;
  for (int i = 0; i < 48; ++i) {  // six seconds
    Frames(1);
    seen.push_back(hand->transform().localPosition().z);
  }
  const auto [lo, hi] = std::minmax_element(seen.begin(), seen.end());
  // The start at z 10 minus 3, and plus 3 on the next line. Six seconds are enough for the hand to
  // reach both ends.
  EXPECT_NEAR(*lo, 7.0f, 1e-4f);
  EXPECT_NEAR(*hi, 13.0f, 1e-4f);
  EXPECT_LT(seen[3], 10.0f);  // the first move goes down
  // After the first move it only passes its start: never two frames there.
  for (std::size_t i = 5; i + 1 < seen.size(); ++i) {
    EXPECT_FALSE(std::abs(seen[i] - 10.0f) < 1e-3f && std::abs(seen[i + 1] - 10.0f) < 1e-3f) << i;
  }
}

}  // namespace
}  // namespace g67::testing
