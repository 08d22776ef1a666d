// Checkpoints, deaths and respawns of a checkpoint race in the session trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/primitive_colliders.h"
#include "tests/frame/trace_capture.h"
#include "tests/support/log_capture.h"
#include "tests/template/parkour_fixture.h"

namespace tmpl::testing {
namespace {

using Lines = std::vector<std::string>;

class ParkourTraceTest : public ParkourFixture {
 protected:
  frame::testing::TraceCapture trace_;
};

TEST_F(ParkourTraceTest, ThePlayersCheckpointDeathAndRespawnAreTraced) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  MakeManager(player.participant);
  Steps(20);
  EXPECT_EQ(trace_.GameLines(), Lines{});  // the start placement is no respawn

  // Walks from checkpoint 0 into checkpoint 1, then into the kill block.
  player.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(200, [&] { return player.participant->CurrentCheckpointId == 1; }), 0);
  Steps(20);  // still inside: reached once
  player.motor->SetPosition({0, 0, -4});
  player.input().MoveInput = {0, 0, -1};
  ASSERT_GT(StepUntil(100, [&] { return player.deathToggler->IsDead; }), 0);
  player.input().MoveInput = {0, 0, 0};
  EXPECT_EQ(trace_.GameLines(), (Lines{"game checkpoint 1", "game death kill"}));

  ASSERT_GT(StepUntil(200, [&] { return !player.deathToggler->IsDead; }), 0);
  EXPECT_EQ(trace_.GameLines(),
            (Lines{"game checkpoint 1", "game death kill", "game respawn checkpoint=1"}));
}

TEST_F(ParkourTraceTest, ABotsLinesNameIt) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  TemplateBot bot = SpawnRacingBot({-10, 0, 0}, "Bot7");
  MakeManager(player.participant, {bot.character.participant});
  Steps(1);
  ASSERT_GT(StepUntil(400, [&] { return bot.character.participant->CurrentCheckpointId == 1; }), 0);
  bot.character.deathEvent->Kill();
  // One ahead of the player: kept at its checkpoint.
  ASSERT_GT(StepUntil(200, [&] { return !bot.character.deathToggler->IsDead; }), 0);
  EXPECT_EQ(trace_.GameLines(), (Lines{"game checkpoint 1 bot=Bot7", "game death other bot=Bot7",
                                       "game respawn checkpoint=1 bot=Bot7"}));
}

TEST_F(ParkourTraceTest, WithoutCheckpointsARespawnNamesNone) {
  engine::testing::LogCapture log;  // the missing checkpoints are logged
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Build([&] {
    Create("Empty").AddComponentWith<Parkour_CheckpointManager>(
        [&](auto& m) { m.m_player = engine::Ref<CheckpointParticipant>(player.participant); });
  });
  Steps(1);
  player.deathEvent->Kill();
  ASSERT_GT(StepUntil(200, [&] { return !player.deathToggler->IsDead; }), 0);
  EXPECT_EQ(trace_.GameLines(), (Lines{"game death other", "game respawn"}));
}

// Each way to die, for a player placed on the course after the start.
class DeathCauseTraceTest : public ParkourTraceTest,
                            public ::testing::WithParamInterface<std::string> {
 protected:
  void Provoke(const std::string& cause, TemplateCharacter& p) {
    if (cause == "kill" || cause == "instant") {
      // Walks into the kill block or the instant-death block beside it.
      p.motor->SetPosition({cause == "kill" ? 0.0f : 6.0f, 0, -4});
      p.input().MoveInput = {0, 0, -1};
    } else if (cause == "fall") {
      p.motor->SetPosition({60, 0, 0});  // off the ground's edge
    } else if (cause == "stuck") {
      // Hopping in place against a wall too high to jump.
      Build([&] {
        engine::GameObject& wall = Create("HighWall");
        wall.transform().SetPosition({-20, 2.5f, -30});
        wall.AddComponent<engine::BoxCollider>().SetSize({6, 5, 1});
      });
      p.motor->SetPosition({-20, 0, -28});
      p.input().MoveInput = {0, 0, -1};
      EveryFrame([&p] { p.input().JumpPressed = true; });
    } else {
      p.deathEvent->Kill();  // by game code
    }
  }
};

TEST_P(DeathCauseTraceTest, NamesTheCause) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  MakeManager(player.participant);
  Steps(1);
  Provoke(GetParam(), player);
  ASSERT_GT(StepUntil(400, [&] { return player.deathToggler->IsDead; }), 0);
  Steps(20);
  EXPECT_EQ(trace_.GameLines(), Lines{"game death " + GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Causes, DeathCauseTraceTest,
                         ::testing::Values("kill", "instant", "fall", "stuck", "other"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace tmpl::testing
