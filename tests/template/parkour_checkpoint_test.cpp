/*
 * Checks how the checkpoint manager, the racers' triggers and their death handling work together
 * over a parkour race. The manager places racers when it starts, accepts checkpoint events that
 * move a racer forward, and brings the dead back after two seconds; only the player's progress
 * produces advertisements, analytics and listener events. Most tests spawn racers first, hand
 * their participants to the manager and run one step so that it starts before anything is
 * measured. Some walk racers into the course, while others raise the trigger event or kill
 * directly to test one rule alone. With a step of 0.02 s, the two-second wait is 100 steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "frame/effects/particle_manager.h"
#include "template/parkour/checkpoint_listeners.h"
#include "template/shield/shield_component.h"
#include "tests/support/log_capture.h"
#include "tests/template/parkour_fixture.h"

namespace tmpl::testing {
namespace {

using engine::LogLevel;

class CheckpointTest : public ParkourFixture {
 protected:
  // The index must be that of an existing checkpoint on the course.
  engine::GameObject& Checkpoint(int i) {
    return *course_.checkpoints[static_cast<std::size_t>(i)];
  }
  // Where the teleport puts a racer: 2 above the checkpoint, at most 1 aside
  // (plus what a bot walked since).
  void ExpectAtCheckpoint(const TemplateCharacter& c, int i) {
    const Vec3 p = c.motor->transientPosition();
    const Vec3 cp = Checkpoint(i).transform().position();
    EXPECT_LE(Planar(p, cp), 1.1f);
  }
};

TEST_F(CheckpointTest, StartPlacesEverybodyAtTheirCheckpoint) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  TemplateBot bot = SpawnRacingBot({-10, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant, {bot.character.participant});
  int changes = 0;
  manager.OnCheckpointChanged.Subscribe([&] { ++changes; });
  // The manager starts in this step and announces the placement once for the whole field, not once
  // per racer.
  Steps(1);
  EXPECT_EQ(changes, 1);
  ExpectAtCheckpoint(player, 0);
  ExpectAtCheckpoint(bot.character, 0);
  // Height is checked separately because ExpectAtCheckpoint compares only the distance in the
  // plane.
  EXPECT_NEAR(player.motor->transientPosition().y, 3.5f, 0.05f);
  EXPECT_EQ(bot.followWaypoints->currentWaypoint(), W(0));
  EXPECT_EQ(manager.CheckpointCount(), static_cast<int>(course_.checkpoints.size()));
  EXPECT_EQ(manager.IndexOf(Checkpoint(2)), 2);
  // An object that is not a checkpoint gives -1, which callers must handle before using the result
  // as an index.
  EXPECT_EQ(manager.IndexOf(course_.hurdle->gameObject()), -1);
}

TEST_F(CheckpointTest, ThePlayerReachesCheckpointsForwardOnlyWithAdsAndEvents) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  int reached = 0;
  manager.OnPlayerCheckpointReached.Subscribe([&] { ++reached; });
  // Racers are placed above their checkpoint, so the player gets time to land before it walks.
  Steps(20);
  // Walks from checkpoint 0 into checkpoint 1 (z = 0).
  player.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(200, [&] { return player.participant->CurrentCheckpointId == 1; }), 0);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(ads_.interstitials, std::vector<std::string>{"3:inter_checkpoint_reached"});
  const auto* e = Event("player_checkpoint_reached_game_obby");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parameters->at(0).name, "checkpoint_index");
  EXPECT_EQ(CheckpointValue(*e), device::AnalyticsValue(std::int64_t{1}));

  // Skipping ahead (to the last) is fine; going back or touching the same
  // one is not.
  const int last = static_cast<int>(course_.checkpoints.size()) - 1;
  // Raising the event directly takes the walk out of the test and leaves only the manager's rule:
  // the last checkpoint is accepted from 1, then 2 is refused as a step back, the last as a
  // repeat, and the stranger because it is not on the list.
  auto* trigger = player.object->GetComponent<CheckpointTrigger>();
  trigger->OnCheckpointReached.Raise(*player.participant, Checkpoint(last));
  EXPECT_EQ(player.participant->CurrentCheckpointId, last);
  trigger->OnCheckpointReached.Raise(*player.participant, Checkpoint(2));
  trigger->OnCheckpointReached.Raise(*player.participant, Checkpoint(last));
  engine::GameObject& stranger = Create("NotACheckpoint");
  trigger->OnCheckpointReached.Raise(*player.participant, stranger);
  EXPECT_EQ(player.participant->CurrentCheckpointId, last);
  // One from walking into checkpoint 1 and one from the jump to the last; the three refused events
  // add neither to this count nor to the advertisements.
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(ads_.interstitials.size(), 2u);
  EXPECT_EQ(manager.NextCheckpointInfo(), nullptr);
}

TEST_F(CheckpointTest, ABotReachingACheckpointShowsNothing) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  TemplateBot bot = SpawnRacingBot({-10, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant, {bot.character.participant});
  int reached = 0;
  manager.OnPlayerCheckpointReached.Subscribe([&] { ++reached; });
  Steps(1);
  // The bot gets there on its own path. Its progress is recorded like the player's, but the event,
  // the advertisement and the analytics entry stay with the player.
  ASSERT_GT(StepUntil(400, [&] { return bot.character.participant->CurrentCheckpointId == 1; }), 0);
  EXPECT_EQ(reached, 0);
  EXPECT_TRUE(ads_.interstitials.empty());
  EXPECT_EQ(Event("player_checkpoint_reached_game_obby"), nullptr);
}

TEST_F(CheckpointTest, AKillContactKillsAndThePlayerRespawnsTwoSecondsLater) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  int died = 0, respawned = 0;
  manager.OnPlayerDied.Subscribe([&] { ++died; });
  manager.OnPlayerRespawned.Subscribe([&] { ++respawned; });
  Steps(1);
  // Into the kill block from its near side.
  player.motor->SetPosition({0, 0, -4});
  player.input().MoveInput = {0, 0, -1};
  ASSERT_GT(StepUntil(100, [&] { return player.deathToggler->IsDead; }), 0);
  // The stick is let go so that the player does not walk back into the block once it has
  // respawned.
  player.input().MoveInput = {0, 0, 0};
  EXPECT_EQ(died, 1);
  EXPECT_EQ(ads_.interstitials, std::vector<std::string>{"3:inter_player_respawn"});
  const auto* e = Event("player_dead_game_obby");
  ASSERT_NE(e, nullptr);
  // The death event carries the index as text, while the reached event carries it as an integer,
  // so the two are not interchangeable.
  EXPECT_EQ(CheckpointValue(*e), device::AnalyticsValue(std::string("0")));
  // The death flag is set on contact, but the controller changes state one step later, and only
  // then is the capsule switched off.
  Steps(1);
  EXPECT_EQ(player.current(), player.parkourDeath);
  EXPECT_FALSE(player.motor->capsule()->enabled());

  const int frames = StepUntil(200, [&] { return respawned > 0; });
  // Two seconds are 100 steps; one of them has already run since the death, and the range leaves a
  // little room on either side.
  EXPECT_GE(frames, 98);
  EXPECT_LE(frames, 101);
  EXPECT_FALSE(player.deathToggler->IsDead);
  EXPECT_FALSE(manager.PlayerRespawnPending());
  ExpectAtCheckpoint(player, 0);
  Steps(1);
  EXPECT_EQ(player.current(), player.normal);
  EXPECT_TRUE(player.motor->capsule()->enabled());
}

TEST_F(CheckpointTest, TheShieldStopsTheKillTagButNotTheHardKillTag) {
  ShieldComponent* shield = nullptr;
  Build([&] { shield = &Create("Shield").AddComponent<ShieldComponent>(); });
  shield->SetShield(true);
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  MakeManager(player.participant);
  Steps(1);
  player.motor->SetPosition({0, 0, -4});
  player.input().MoveInput = {0, 0, -1};
  // 1.6 s of walking at the kill block, far more than the contact needs to happen.
  Steps(80);
  EXPECT_FALSE(player.deathToggler->IsDead);
  // The block on this side carries the harder tag, which kills although the shield is still on.
  player.motor->SetPosition({6, 0, -4});
  EXPECT_GT(StepUntil(100, [&] { return player.deathToggler->IsDead; }), 0);
}

TEST_F(CheckpointTest, FallingFasterThanThirtyKillsOnce) {
  engine::testing::LogCapture log;
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  int died = 0;
  manager.OnPlayerDied.Subscribe([&] { ++died; });
  Steps(1);
  player.motor->SetPosition({60, 0, 0});  // off the ground's edge
  float fastest = 0.0f;
  const int frames = StepUntil(200, [&] {
    // Recorded only while the player is alive, so it ends as the greatest fall speed that was
    // survived. A step adds 0.6, which is why the value may lie slightly to either side of -30.
    if (!player.deathToggler->IsDead) fastest = std::min(fastest, player.motor->velocity().y);
    return player.deathToggler->IsDead;
  });
  ASSERT_GT(frames, 0);
  // Alive through -30 (gravity 30: about 50 frames), dead in the step after.
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 53);
  EXPECT_LT(fastest, -29.0f);
  EXPECT_GE(fastest, -31.0f);
  EXPECT_EQ(died, 1);
  // The fall goes on past the limit, but a racer that is already dead is not killed a second time.
  Steps(20);
  EXPECT_EQ(died, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "fell"));
}

TEST_F(CheckpointTest, StuckCheckNeedsMotionWithoutProgress) {
  engine::CharacterMotor* motor = nullptr;
  Build([&] { motor = &Create("Motor").AddComponent<engine::CharacterMotor>(); });
  Steps(1);
  // Stuck is reported after three one-second intervals without progress, so at 0.02 s per call it
  // takes about 150 calls.
  CheckStuckComponent stuck(motor, 1.0f, 1.0f, 3.0f);
  // Still and not pushing: never stuck.
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(stuck.IsStuck(0.02f));
  // Pushing (squared speed 0.09) without getting anywhere: three intervals.
  motor->SetBaseVelocity({0.3f, 0, 0});
  stuck.ResetCheck();
  int checks = 0;
  bool reported = false;
  for (int i = 0; i < 200 && !reported; ++i) {
    // Putting the motor back before each call keeps its velocity while denying it any progress.
    motor->SetPosition({0, 0, 0});
    reported = stuck.IsStuck(0.02f);
    ++checks;
  }
  EXPECT_TRUE(reported);
  EXPECT_GE(checks, 150);
  EXPECT_LE(checks, 153);
  // Reporting resets the time, so a racer that is still pushing has to go through the whole wait
  // again.
  EXPECT_FLOAT_EQ(stuck.stuckTime(), 0.0f);
  // Squared speed at most 0.04 does not count.
  motor->SetBaseVelocity({0.19f, 0, 0});
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(stuck.IsStuck(0.02f));
  // A switched-off motor keeps its velocity but tries nothing (a player
  // hidden by its game's death): never stuck, and the count starts again
  // when it is back.
  motor->SetBaseVelocity({0.3f, 0, 0});
  motor->SetEnabled(false);
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(stuck.IsStuck(0.02f));
  motor->SetEnabled(true);
  // The wait must be a full one again. Time counted while the motor was off would make the report
  // come before 150 calls.
  checks = 0;
  reported = false;
  for (int i = 0; i < 200 && !reported; ++i) {
    motor->SetPosition({0, 0, 0});
    reported = stuck.IsStuck(0.02f);
    ++checks;
  }
  EXPECT_GE(checks, 150);
}

TEST_F(CheckpointTest, APlayerHoppingAgainstAHighWallDiesStuck) {
  Build([&] {
    engine::GameObject& wall = Create("HighWall");
    // With a depth of 1 the wall's near face is at z = -29.5, and it is 5 high, so a hop cannot
    // carry the player over it.
    wall.transform().SetPosition({-20, 2.5f, -30});
    wall.AddComponent<engine::BoxCollider>().SetSize({6, 5, 1});
  });
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  MakeManager(player.participant);
  Steps(1);
  player.motor->SetPosition({-20, 0, -28});
  player.input().MoveInput = {0, 0, -1};
  // The movement state clears the flag when it reads it, so the press is renewed in each frame to
  // keep the player hopping.
  EveryFrame([&] { player.input().JumpPressed = true; });
  // Pushing flat against it, the motor's velocity is zero: not stuck.
  Steps(5);
  EXPECT_FALSE(player.deathToggler->IsDead);
  // Hopping in place: three one-second checks without planar progress.
  const int frames = StepUntil(400, [&] { return player.deathToggler->IsDead; });
  // Three one-second intervals are 150 steps. The steps already run can count toward them, and the
  // upper bound leaves room for about one interval more.
  EXPECT_GE(frames, 140);
  EXPECT_LE(frames, 205);
}

TEST_F(CheckpointTest, StandingFlatAgainstAWallIsNeverStuck) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  MakeManager(player.participant);
  Steps(1);
  player.motor->SetPosition({-5, 0, 0});  // the foot of the steep slope
  player.input().MoveInput = {-1, 0, 0};
  // Eight seconds, enough for several stuck checks. Pressed flat against the slope the player has
  // almost no velocity, so the checks do not count it as trying to move.
  Steps(400);
  EXPECT_FALSE(player.deathToggler->IsDead);
}

TEST_F(CheckpointTest, RespawnActionsTurnTheCameraAndRestartTheBotPath) {
  engine::FreeLookCamera* cam = nullptr;
  Build([&] { cam = &Create("Cam").AddComponent<engine::FreeLookCamera>(); });
  TemplateCharacterOptions options;
  options.player = false;
  options.interpolate = false;
  options.visible = false;
  options.parkour = true;
  options.lookCamera = cam;
  TemplateCharacter player = SpawnTemplateCharacter(runtime(), options);
  TemplateBot bot = SpawnRacingBot({-10, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant, {bot.character.participant});
  Steps(1);
  // Camera and player are turned to opposite sides, so both ending up facing forward shows that
  // the teleport sets each of them.
  cam->xAxis().value = 90.0f;
  player.motor->SetRotation(engine::AngleAxis(-90.0f, engine::Vec3Up));
  manager.MovePlayerToCheckpoint(2);
  ExpectAtCheckpoint(player, 2);
  EXPECT_NEAR(cam->xAxis().value, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(player.motor->characterForward() - engine::Vec3Forward), 0.0f, 1e-4f);

  // The same checkpoint as the player's, so catching up leaves the bot where it is and the respawn
  // has to be at 2.
  bot.character.participant->CurrentCheckpointId = 2;
  bot.character.deathEvent->Kill();
  Steps(1);
  EXPECT_EQ(bot.behaviour(), bot.doNothing);
  ASSERT_GT(StepUntil(200, [&] { return !bot.character.deathToggler->IsDead; }), 0);
  EXPECT_EQ(bot.character.participant->CurrentCheckpointId, 2);
  // The path resumes at the waypoint that belongs to checkpoint 2 and not at the first one, which
  // would send the bot back to the start.
  EXPECT_EQ(bot.followWaypoints->currentWaypoint(), W(4));
  ExpectAtCheckpoint(bot.character, 2);
  Steps(1);
  EXPECT_EQ(bot.behaviour(), bot.followWaypoints);
}

TEST_F(CheckpointTest, CatchUpKeepsBotsNearThePlayer) {
  // A fixed seed makes the random picks the same from run to run.
  engine::Random::InitState(17);
  struct Case {
    const char* what;
    int b, q, n, behind, ahead, afterLast;
    int low, high;  // expected range, both included
  };
  // With behind 0 and ahead 1 the only allowed result is the player's own checkpoint, so the far
  // end of the window is not drawn. The remaining rows pin the edges: results stay at or above
  // zero and below the number of checkpoints, an empty window falls back to the player's
  // checkpoint, and a course without checkpoints gives 0.
  const Case cases[] = {
      {"far behind the player near the end", 3, 9, 10, 2, 2, 2, 7, 8},
      {"one behind is moved", 4, 5, 10, 0, 1, 2, 5, 5},
      {"level is kept", 5, 5, 10, 2, 2, 2, 5, 5},
      {"two ahead is kept", 7, 5, 10, 2, 2, 2, 7, 7},
      {"three ahead is moved", 8, 5, 10, 0, 1, 2, 5, 5},
      {"below zero", 0, 0, 10, 5, 1, 2, 0, 0},
      {"fewer checkpoints than the end margin", 0, 0, 1, 2, 2, 2, 0, 0},
      {"no end margin never reaches n", 10, 9, 10, 0, 1, 0, 9, 9},
      {"an empty window keeps the player's", 0, 4, 10, -1, 0, 2, 4, 4},
      {"no checkpoints", 3, 0, 0, 2, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pick can be random, so one call would prove little; twenty calls must all fall in the
    // range.
    for (int i = 0; i < 20; ++i) {
      const int b = Parkour_CheckpointManager::CatchUpCheckpoint(c.b, c.q, c.n, c.behind, c.ahead,
                                                                 c.afterLast);
      EXPECT_GE(b, c.low);
      EXPECT_LE(b, c.high);
    }
  }
}

TEST_F(CheckpointTest, ABotFarBehindRespawnsNearThePlayer) {
  engine::Random::InitState(2);
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  TemplateBot bot = SpawnRacingBot({-10, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant, {bot.character.participant});
  // These limits leave the player's own checkpoint as the only choice, which makes the random pick
  // certain: the bot dies at 0 with the player at 2 and must come back at 2.
  manager.MaxBehind = 0;
  manager.MaxAhead = 1;
  manager.MaxAfterLastCheckpoint = 1;
  Steps(1);
  manager.MovePlayerToCheckpoint(2);
  bot.character.deathEvent->Kill();
  ASSERT_GT(StepUntil(200, [&] { return !bot.character.deathToggler->IsDead; }), 0);
  EXPECT_EQ(bot.character.participant->CurrentCheckpointId, 2);
  ExpectAtCheckpoint(bot.character, 2);
}

TEST_F(CheckpointTest, RespawnAllCancelsThePendingPlayerRespawn) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  int respawned = 0, changes = 0;
  manager.OnPlayerRespawned.Subscribe([&] { ++respawned; });
  manager.OnCheckpointChanged.Subscribe([&] { ++changes; });
  Steps(1);
  player.deathEvent->Kill();
  EXPECT_TRUE(manager.PlayerRespawnPending());
  Steps(10);
  manager.RespawnAll();
  EXPECT_FALSE(manager.PlayerRespawnPending());
  EXPECT_FALSE(player.deathToggler->IsDead);
  // One change from the start and one from RespawnAll.
  EXPECT_EQ(changes, 2);
  // Walks away; no second teleport two seconds later.
  Steps(2);
  player.input().MoveInput = {1, 0, 0};
  // Three seconds, past the moment when the cancelled respawn would have come. At a speed of about
  // 10 the player covers nearly 30 units; a teleport on the way would have pulled it back to its
  // checkpoint.
  Steps(150);
  // RespawnAll itself does not raise this event, so zero shows that neither it nor the old timer
  // did.
  EXPECT_EQ(respawned, 0);
  EXPECT_GT(player.motor->transientPosition().x, 25.0f);
}

TEST_F(CheckpointTest, ASecondDeathDuringTheWaitRestartsTheTwoSeconds) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  int respawned = 0;
  manager.OnPlayerRespawned.Subscribe([&] { ++respawned; });
  Steps(1);
  player.deathEvent->Kill();
  Steps(50);
  player.deathToggler->IsDead = false;  // a game revived it in between
  player.deathEvent->Kill();
  // 110 steps after the first death but only 60 after the second. A timer left over from the first
  // would already have fired; the restarted one needs about 40 more, within the limit below.
  Steps(60);
  EXPECT_EQ(respawned, 0);
  EXPECT_GT(StepUntil(60, [&] { return respawned == 1; }), 0);
}

TEST_F(CheckpointTest, TheRewardedSkipMovesOneCheckpointOn) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  Steps(1);
  manager.OfferSkipCheckpoint();
  EXPECT_EQ(ads_.rewarded, std::vector<std::string>{"3:rw_skip_checkpoint"});
  // The reward is granted within the call, so the skip is complete without a step.
  EXPECT_EQ(player.participant->CurrentCheckpointId, 1);
  ExpectAtCheckpoint(player, 1);
  manager.OfferSkipCheckpointLogNext();
  EXPECT_EQ(player.participant->CurrentCheckpointId, 2);
  std::vector<device::AnalyticsValue> logged;
  for (const auto& e : events()) {
    if (e.name == "rw_skip_checkpoint_game_obby") logged.push_back(CheckpointValue(e));
  }
  // Both calls move one checkpoint on, but they log different indices: the first logs the one
  // being left, 0, and the second the one arrived at, 2.
  EXPECT_EQ(logged, (std::vector<device::AnalyticsValue>{std::string("0"), std::string("2")}));

  // Failed: nothing moves.
  ads_.grant = false;
  manager.OfferSkipCheckpoint();
  EXPECT_EQ(player.participant->CurrentCheckpointId, 2);
  // On the last checkpoint no advertisement is asked for.
  ads_.grant = true;
  // The loop ends only because a granted offer always moves the player on by one; the grant
  // therefore has to be switched back on first.
  const int last = manager.CheckpointCount() - 1;
  while (player.participant->CurrentCheckpointId < last) manager.OfferSkipCheckpoint();
  EXPECT_EQ(player.participant->CurrentCheckpointId, last);
  const std::size_t requests = ads_.rewarded.size();
  manager.OfferSkipCheckpoint();
  EXPECT_EQ(ads_.rewarded.size(), requests);
}

TEST_F(CheckpointTest, WithoutCheckpointsRespawnIsSkippedWithALogLine) {
  engine::testing::LogCapture log;
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager* manager = nullptr;
  Build([&] {
    manager = &Create("Empty").AddComponentWith<Parkour_CheckpointManager>(
        [&](auto& m) { m.m_player = engine::Ref<CheckpointParticipant>(player.participant); });
  });
  Steps(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no checkpoints"));
  // The player is still at its spawn point, so no teleport took place.
  EXPECT_LT(glm::length(player.motor->transientPosition()), 0.02f);
  // With an empty list even index 0 is out of range, and both calls have to return without doing
  // anything; the skip must not ask for an advertisement it cannot honour.
  manager->SetCheckpoint(*player.participant, 0);
  manager->OfferSkipCheckpoint();
  EXPECT_TRUE(ads_.rewarded.empty());
}

TEST_F(CheckpointTest, ReachingVibratesWithConfettiAndTheArrowShowsTheNextCheckpoint) {
  // Vibration depends on this global setting, so it is switched on before the checkpoint is
  // reached.
  frame::GameSettings::VibrationOn = true;
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  engine::ParticleSystem* confetti = nullptr;
  engine::GameObject* arrow = nullptr;
  // The listeners are added to the manager's own object before the first step, so they are in
  // place when the start raises the first change.
  Build([&] {
    confetti = &Create("Confetti").AddComponent<engine::ParticleSystem>();
    Create("Particles").AddComponentWith<frame::ParticleManager>([&](frame::ParticleManager& p) {
      p.m_confetti = engine::Ref<engine::ParticleSystem>(confetti);
    });
    arrow = &Create("Arrow");
    manager.gameObject().AddComponent<CheckpointVibrateAction>();
    manager.gameObject().AddComponentWith<CheckpointArrowAction>(
        [&](CheckpointArrowAction& a) { a.Arrow = engine::Ref<engine::GameObject>(arrow); });
  });
  Steps(1);
  EXPECT_EQ(arrow->transform().position(), Checkpoint(1).transform().position() + Vec3(0, 4, 0));
  player.object->GetComponent<CheckpointTrigger>()->OnCheckpointReached.Raise(*player.participant,
                                                                              Checkpoint(2));
  // A single vibration of 50: being placed at the start does not count as reaching a checkpoint.
  EXPECT_EQ(device::DeviceServices::LocalSystem()->Vibrations(), std::vector<int>{50});
  EXPECT_TRUE(confetti->isPlaying());
  EXPECT_EQ(arrow->transform().position(), Checkpoint(3).transform().position() + Vec3(0, 4, 0));
  // On the last checkpoint there is no next one to point at, so the arrow is hidden instead of
  // staying at an old place.
  manager.MovePlayerToCheckpoint(manager.CheckpointCount() - 1);
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(CheckpointTest, RacersOutliveTheirManager) {
  TemplateCharacter player = SpawnRacer({0, 0, 0});
  Parkour_CheckpointManager& manager = MakeManager(player.participant);
  Steps(1);
  runtime().Destroy(manager.gameObject());
  // Destruction is completed by a step. After it the racer's death and checkpoint events must no
  // longer lead into the manager, which is gone.
  Steps(1);
  player.deathEvent->Kill();
  player.object->GetComponent<CheckpointTrigger>()->OnCheckpointReached.Raise(*player.participant,
                                                                              Checkpoint(1));
  Steps(1);
  // The event for checkpoint 1 was raised with nobody left to act on it, so the index stays at its
  // starting value.
  EXPECT_EQ(player.participant->CurrentCheckpointId, 0);
}

TEST_F(CheckpointTest, ARacerWithoutTheStandardWiringRacesButLeavesItsDeathsToItsGame) {
  TemplateCharacterOptions options;
  options.player = false;
  options.position = {0, 0, 0};
  options.trussLayer = course_.trussLayer;
  options.interpolate = false;
  options.visible = false;
  options.parkour = true;
  options.standardWiring = false;
  TemplateCharacter racer = SpawnTemplateCharacter(runtime(), options);
  ASSERT_NE(racer.participant, nullptr);
  ASSERT_NE(racer.death, nullptr);
  EXPECT_EQ(racer.parkourDeath, nullptr);
  EXPECT_EQ(racer.parkourSetup, nullptr);
  EXPECT_EQ(racer.deathEvent, nullptr);
  EXPECT_TRUE(racer.deathToggler->m_killableStates.empty());
  MakeManager(racer.participant);
  // Only its game's wiring would leave the normal state.
  racer.controller->AddTransition(*racer.normal, *racer.death, [] { return false; });
  Steps(1);
  ExpectAtCheckpoint(racer, 0);

  racer.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(200, [&] { return racer.participant->CurrentCheckpointId == 1; }), 0);
  // Into the kill block: no death of its own.
  racer.input().MoveInput = {0, 0, 0};
  racer.motor->SetPosition({0, 0, -5});
  racer.input().MoveInput = {0, 0, -1};
  // 1.2 s against the block that kills a racer with the standard wiring. Checkpoints are still
  // counted for this racer, but it has no death event for the contact to trigger.
  Steps(60);
  EXPECT_FALSE(racer.participant->IsDead());
  EXPECT_EQ(racer.current(), racer.normal);
}

}  // namespace
}  // namespace tmpl::testing
