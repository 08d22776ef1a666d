// A bot of the tsunami run against the waves: the push and the death, the
// respawn 2 s later at its map's start, the hurt window, the health rules,
// the checkpoint draws of a map change, and its detector looking for waves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/g67/g67_bot_ai_states.h"
#include "tests/games/tsunami/run_hit_fixture.h"
#include "tests/support/log_capture.h"

namespace tsunami::testing {
namespace {

class TBBotHealTest : public RunHitFixture {
 protected:
  void SetUp() override {
    RunHitFixture::SetUp();
    draws_.byRange[{200, 1000}] = {999};
    bot_ = MakeBot(kLaneStart + glm::vec3(2.0f, 0.5f, 20.0f));
  }
  glm::vec3 BotPosition() const { return bot_.t.object->transform().position(); }
  // A wave standing at an offset from the bot, touching it.
  void HitFrom(const glm::vec3& offset) {
    bot_.heal->OnTriggerEnter(ColliderOf(WaveAt(BotPosition() + offset)));
  }

  RunBot bot_;
};

TEST_F(TBBotHealTest, AWaveWhileHurtNeitherPushesNorDamages) {
  ASSERT_EQ(bot_.heal->m_health, 999);
  bot_.heal->ChangeHealth(-1);
  ASSERT_TRUE(bot_.heal->m_isHurt);
  Seconds(1.5f);
  bot_.t.motor->SetBaseVelocity({0.0f, 0.0f, 0.0f});
  HitFrom({0.0f, 0.0f, -3.0f});
  EXPECT_EQ(bot_.heal->m_health, 998);
  EXPECT_FALSE(bot_.heal->IsDead());
  EXPECT_EQ(bot_.t.motor->baseVelocity(), glm::vec3(0.0f));
  EXPECT_FALSE(bot_.t.motor->MustUnground());
  EXPECT_TRUE(HitLines().empty());
  // The window closes 2 s after the hit: the next wave kills.
  Seconds(0.75f);
  EXPECT_FALSE(bot_.heal->m_isHurt);
  HitFrom({0.0f, 0.0f, -3.0f});
  EXPECT_TRUE(bot_.heal->IsDead());
}

TEST_F(TBBotHealTest, AWavePushesAndKillsAndTheBotComesBackTwoSecondsLaterAtItsMapsStart) {
  struct Case {
    const char* name;
    std::function<void()> before;
    int checkpoint;  // current map - 1, or 0 without a world
    glm::vec3 at;
    int speedLevel;
  };
  const std::vector<Case> cases = {
      {"map 1", [] {}, 0, kCheckpoint0, 100},
      {"map 2",
       [this] {
         p_.rebirth->currentRebirths = 2;
         ASSERT_TRUE(p_.world->SelectMap2());
         Frames(2);
       },
       1, kCheckpoint1, 60},
      {"without a world", [this] { runtime().Destroy(p_.world->gameObject()); Frames(1); }, 0, kCheckpoint0, 149},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    Seconds(0.5f);
    // Half-way down the lane, away from both checkpoints.
    bot_.t.motor->SetPosition(kLaneStart + glm::vec3(2.0f, 1.0f, 40.0f));
    Frames(2);
    bot_.t.motor->SetBaseVelocity({0.0f, 0.0f, 0.0f});
    draws_.byRange[{20, 150}] = {c.speedLevel};
    const std::size_t lines = HitLines().size();
    // d = (3, 0, 4) / 5 from the wave to the bot.
    HitFrom({-3.0f, 0.0f, -4.0f});
    const glm::vec3 v = bot_.t.motor->baseVelocity();
    EXPECT_NEAR(v.x, 9.0f, 1e-3f);
    EXPECT_NEAR(v.y, 16.0f, 1e-3f);
    EXPECT_NEAR(v.z, 12.0f, 1e-3f);
    EXPECT_TRUE(bot_.t.motor->MustUnground());
    Frames(1);  // 1/8 s: past the 0.1 s
    EXPECT_FALSE(bot_.t.motor->MustUnground());
    EXPECT_EQ(bot_.heal->m_health, 0);
    EXPECT_TRUE(bot_.heal->IsDead());
    EXPECT_FALSE(bot_.graphic->activeSelf());
    EXPECT_TRUE(bot_.blood->activeSelf());
    ASSERT_EQ(HitLines().size(), lines + 1);
    EXPECT_EQ(HitLines().back(), "game wave_hit character=Bot1");
    Seconds(1.75f);
    EXPECT_FALSE(bot_.graphic->activeSelf()) << "still in the 2 s wait";
    Seconds(0.25f);
    EXPECT_TRUE(bot_.graphic->activeSelf());
    EXPECT_FALSE(bot_.heal->IsDead());
    EXPECT_EQ(bot_.heal->m_health, 999);
    EXPECT_EQ(bot_.t.participant->CurrentCheckpointId, c.checkpoint);
    EXPECT_LT(glm::distance(BotPosition(), c.at), 3.5f);
    EXPECT_EQ(bot_.speed->_currentSpeed, c.speedLevel);
    EXPECT_FLOAT_EQ(bot_.t.normal->MaxStableMoveSpeed, static_cast<float>(c.speedLevel) * 0.3f);
  }
}

TEST_F(TBBotHealTest, ExactlyZeroLivesBelowZeroDiesOnceAndAGainStopsAtTheMaximum) {
  bot_.heal->ChangeHealth(500);
  EXPECT_EQ(bot_.heal->m_health, 999);
  bot_.heal->m_health = 5;
  bot_.heal->ChangeHealth(-5);
  EXPECT_EQ(bot_.heal->m_health, 0);
  EXPECT_FALSE(bot_.heal->IsDead());
  Seconds(1.0f);
  bot_.heal->ChangeHealth(-1);  // in the window the first hit opened
  EXPECT_TRUE(bot_.heal->IsDead());
  EXPECT_EQ(bot_.heal->m_health, 0);
  EXPECT_FALSE(bot_.graphic->activeSelf());
  // The window is over, the bot still dead: hits and waves start no second
  // death, and a wave does not push the hidden bot.
  Seconds(1.25f);
  ASSERT_FALSE(bot_.heal->m_isHurt);
  ASSERT_TRUE(bot_.heal->IsDead());
  bot_.heal->ChangeHealth(-50);
  bot_.t.motor->SetBaseVelocity({0.0f, 0.0f, 0.0f});
  HitFrom({0.0f, 0.0f, -3.0f});
  EXPECT_EQ(bot_.t.motor->baseVelocity(), glm::vec3(0.0f));
  EXPECT_TRUE(HitLines().empty());
  Seconds(1.0f);
  EXPECT_FALSE(bot_.heal->IsDead());
  EXPECT_EQ(bot_.heal->m_health, 999);
  Seconds(2.5f);
  EXPECT_TRUE(bot_.graphic->activeSelf()) << "no second wait hides it again";
}

TEST_F(TBBotHealTest, AMapChangeDrawsTheBotsCheckpoint) {
  p_.rebirth->currentRebirths = 2;
  struct Case {
    int map;
    std::vector<int> draws;  // in the order drawn
    int checkpoint;
  };
  const std::vector<Case> cases = {
      {1, {0}, 0},    {1, {1}, 0},     {1, {2}, 2},     {1, {7}, 7},
      {2, {0}, 1},    {2, {1, 9}, 9},  {2, {4, 14}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "map " << c.map << ", first draw " << c.draws.front());
    draws_.intRanges.clear();
    draws_.ints.assign(c.draws.begin(), c.draws.end());
    if (c.map == 1) {
      p_.world->SelectMap1();
    } else {
      ASSERT_TRUE(p_.world->SelectMap2());
    }
    EXPECT_EQ(bot_.t.participant->CurrentCheckpointId, c.checkpoint);
    const std::vector<std::pair<int, int>> ranges =
        c.map == 1 ? std::vector<std::pair<int, int>>{{0, 8}}
                   : (c.draws.front() == 0 ? std::vector<std::pair<int, int>>{{0, 5}}
                                           : std::vector<std::pair<int, int>>{{0, 5}, {9, 15}});
    EXPECT_EQ(draws_.intRanges, ranges);
    Frames(1);
  }
  // A disabled bot does not listen.
  bot_.heal->SetEnabled(false);
  draws_.ints = {5};
  p_.world->SelectMap1();
  EXPECT_EQ(bot_.t.participant->CurrentCheckpointId, 14);
}

TEST_F(TBBotHealTest, ABotWithoutItsPartsLogsThemAndStillDiesAndComesBack) {
  engine::testing::LogCapture log;
  TB_BotHeal* bare = nullptr;
  Build([&] { bare = &Create("BareBot").AddComponentWith<TB_BotHeal>([&](TB_BotHeal& h) { h.random = &draws_; }); });
  Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "bot without"), 4);
  EXPECT_EQ(bare->m_health, 200);
  bare->OnTriggerEnter(ColliderOf(WaveAt(bare->transform().position() + glm::vec3(0.0f, 0.0f, -3.0f))));
  EXPECT_TRUE(bare->IsDead());
  Seconds(2.25f);
  EXPECT_FALSE(bare->IsDead());
  EXPECT_EQ(bare->m_health, 200);
}

TEST_F(TBBotHealTest, TheRunsDetectorSeesWavesAndNotEnemies) {
  g67::G67_EnemyDetector* detector = nullptr;
  Build([&] {
    detector = &Create("EnemyDetector").AddComponentWith<g67::G67_EnemyDetector>(
        [](g67::G67_EnemyDetector& d) { d.enemyTag = std::string(kWaveTag); });
  });
  detector->OnTriggerEnter(ColliderOf(WaveAt({0.0f, 1.0f, 0.0f}, 0.0f, g67::kEnemyTag)));
  EXPECT_FALSE(detector->detected);
  detector->OnTriggerStay(ColliderOf(WaveAt({0.0f, 1.0f, 0.0f})));
  EXPECT_TRUE(detector->detected);
}

}  // namespace
}  // namespace tsunami::testing
