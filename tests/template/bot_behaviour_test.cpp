/*
 * Drives template bots over the test course and checks their AI states: steering and arrival,
 * state changes, wandering, and jumps at walls, ledges and hard-kill objects. A test spawns a bot,
 * in some cases replaces its initial state before the first step, then steps the runtime and reads
 * the bot's input, motor and state. Tests with random picks seed the engine's generator first, so
 * that a run repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/physics/primitive_colliders.h"
#include "tests/template/bot_fixture.h"

namespace tmpl::testing {
namespace {

// Counts how often the controller enters it.
class CountingAIState : public AIState {
 public:
  void OnEnter() override { ++enters; }
  int enters = 0;
};

class BotBehaviourTest : public BotFixture {};

TEST_F(BotBehaviourTest, TimersAndDistances) {
  AIWaitTimer timer;
  EXPECT_FALSE(timer.active());
  timer.Start(0.05f);
  // Two ticks leave about 0.01 s of the 0.05, so the timer still runs; the third takes it below
  // zero.
  timer.Tick(0.02f);
  timer.Tick(0.02f);
  EXPECT_TRUE(timer.active());
  timer.Tick(0.02f);
  EXPECT_FALSE(timer.active());
  // Zero seconds: active until the next tick.
  timer.Start(0.0f);
  EXPECT_TRUE(timer.active());
  timer.Tick(0.02f);
  EXPECT_FALSE(timer.active());

  // The points differ by (3, -4, 4): horizontally sqrt(9 + 16) = 5, vertically 4 without the sign.
  const AIStateUtils::Distances d = AIStateUtils::GetDistances({0, 5, 0}, {3, 1, 4});
  EXPECT_FLOAT_EQ(d.horizontal, 5.0f);
  EXPECT_FLOAT_EQ(d.vertical, 4.0f);
}

TEST_F(BotBehaviourTest, MoveToArrivesWithinBothRangesAndStandsStillBelowTheTarget) {
  TemplateBot bot = SpawnBot({-20, 0, 0});
  Steps(1);
  AIState& s = *bot.followWaypoints;
  struct Case {
    Vec3 target;
    bool arrived;
    Vec3 input;
  };
  // The bot stands at (-20, 0, 0) and the ranges are 1 across and 5 up. The first target is 0.71
  // away, height 4.9 is still in range and 6 is not. The last case shows that height is dropped
  // from the direction: (0, 3, -4) becomes (0, 0, -1).
  const Case cases[] = {
      {{-20.5f, 0, 0.5f}, true, {9, 9, 9}},  // inside: input untouched
      {{-20, 4.9f, 0}, true, {9, 9, 9}},
      {{-20, 6, 0}, false, {0, 0, 0}},  // right below: zero direction, no arrival
      {{-17, 0, 0}, false, {1, 0, 0}},
      {{-20, 3, -4}, false, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    // The 9s are a marker reset for each case, so that an input MoveTo leaves alone can be told
    // from one it sets to zero.
    bot.input().MoveInput = {9, 9, 9};
    EXPECT_EQ(s.MoveTo(c.target, 1.0f, 5.0f), c.arrived);
    EXPECT_NEAR(glm::length(bot.input().MoveInput - c.input), 0.0f, 1e-5f);
  }
}

TEST_F(BotBehaviourTest, ChangeStateToTheCurrentStateDoesNotEnterItAgain) {
  TemplateBot bot = SpawnBot({-20, 0, 0});
  CountingAIState* counting = nullptr;
  Build([&] { counting = &bot.character.object->AddComponent<CountingAIState>(); });
  bot.ai->SetInitialState(counting);
  // Conditions that return false keep these transitions from firing, so later entries come from
  // the ChangeState calls alone.
  bot.ai->AddTransition(*counting, *bot.doNothing, [] { return false; });
  bot.ai->AddTransition(*bot.doNothing, *counting, [] { return false; });
  Steps(1);
  EXPECT_EQ(counting->enters, 1);
  EXPECT_EQ(counting->m_brain.Get(), bot.character.brain);
  bot.ai->ChangeState(counting);
  EXPECT_EQ(counting->enters, 1);
  bot.ai->ChangeState(bot.doNothing);
  EXPECT_EQ(bot.behaviour(), bot.doNothing);
  EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
  bot.ai->ChangeState(counting);
  EXPECT_EQ(counting->enters, 2);
}

TEST_F(BotBehaviourTest, WanderAroundStaysTwoToThreeUnitsAroundItsEntryPoint) {
  engine::Random::InitState(21);
  TemplateBot bot = SpawnBot({-20, 0, -30}, nullptr, nullptr, false);
  bot.ai->SetInitialState(bot.wanderAround);
  Steps(1);
  const Vec3 start = bot.wanderAround->startPoint();
  EXPECT_EQ(start, Vec3(-20, 0, -30));
  int targets = 0;
  Vec3 last = bot.wanderAround->target();
  for (int i = 0; i < 1000; ++i) {
    Steps(1);
    const Vec3 t = bot.wanderAround->target();
    // A pick shows up as a changed target, so the checks below run in the very step that made it,
    // before the pause has run down.
    if (t != last) {
      ++targets;
      last = t;
      EXPECT_GE(Planar(t, start), 2.0f - 1e-4f);
      EXPECT_LE(Planar(t, start), 3.0f + 1e-4f);
      EXPECT_FLOAT_EQ(t.y, start.y);
      // A new target starts with a stop and a pause of 0.25 to 0.5 s.
      EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
      EXPECT_GE(bot.wanderAround->waitComponent().remaining(), 0.25f);
      EXPECT_LE(bot.wanderAround->waitComponent().remaining(), 0.5f);
    }
    // Targets lie at most 3 units out, which leaves the bot itself 1.5 units of margin.
    EXPECT_LE(Planar(bot.motor()->transientPosition(), start), 4.5f);
  }
  // The 1000 steps are 20 s. Without this count the range checks above could pass by never
  // running.
  EXPECT_GE(targets, 5);
}

TEST_F(BotBehaviourTest, WanderInZonePicksPointsOfTheZoneAndCountsItsMoves) {
  engine::Random::InitState(4);
  engine::GameObject& zoneObject = Create("Zone");
  zoneObject.transform().SetPosition({-25, 1, 25});
  auto& zone = zoneObject.AddComponent<engine::BoxCollider>();
  zone.SetTrigger(true);
  zone.SetSize({8, 2, 6});
  TemplateBot bot = SpawnBot({-25, 0, 25}, nullptr, &zone);
  bot.ai->SetInitialState(bot.wanderInZone);
  bot.wanderInZone->SetWaitMode(false);
  Steps(1);
  EXPECT_EQ(bot.wanderInZone->moveTimes(), 1);
  for (int i = 0; i < 1500; ++i) {
    Steps(1);
    const Vec3 t = bot.wanderInZone->target();
    // The box is 8 by 6 around (-25, 25), so x runs from -29 to -21 and z from 22 to 28.
    EXPECT_GE(t.x, -29.0f - 1e-4f);
    EXPECT_LE(t.x, -21.0f + 1e-4f);
    EXPECT_GE(t.z, 22.0f - 1e-4f);
    EXPECT_LE(t.z, 28.0f + 1e-4f);
  }
  EXPECT_TRUE(bot.wanderInZone->HasMovedAtLeast(5));
}

TEST_F(BotBehaviourTest, WanderInZonePausesLongOrShortBeforeEachMove) {
  engine::GameObject& zoneObject = Create("Zone");
  zoneObject.transform().SetPosition({-25, 1, 25});
  auto& zone = zoneObject.AddComponent<engine::BoxCollider>();
  zone.SetTrigger(true);
  zone.SetSize({8, 2, 6});
  // Far from the zone, so that no target is reached during a pause.
  TemplateBot bot = SpawnBot({-25, 0, 5}, nullptr, &zone);
  Steps(1);

  // The pause of one pick: the state's own updates until it steers.
  constexpr float kTick = 0.01f;
  // Calls the state by hand without stepping the runtime, so each seed yields one separate pause.
  // MoveInput must be zero after OnEnter: steering left over from the previous seed would return 0
  // and fail the lower bound. The 20 s limit ends the loop if the state never steers.
  auto pause = [&](std::uint32_t seed) {
    engine::Random::InitState(seed);
    bot.wanderInZone->OnEnter();
    float waited = 0.0f;
    while (glm::length(bot.input().MoveInput) == 0.0f && waited < 20.0f) {
      bot.wanderInZone->OnUpdate(kTick);
      waited += kTick;
    }
    return waited;
  };
  struct Case {
    const char* what;
    bool longWait;
    float min;
    float max;
  };
  const Case cases[] = {{"long", true, 2.0f, 10.0f}, {"short", false, 0.25f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bot.wanderInZone->SetWaitMode(c.longWait);
    float shortest = 1e9f;
    float longest = 0.0f;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      const float p = pause(seed);
      // A timer runs until its time is below zero: up to one tick more.
      ASSERT_GE(p, c.min - 1e-4f) << "seed " << seed;
      ASSERT_LE(p, c.max + kTick + 1e-4f) << "seed " << seed;
      shortest = std::min(shortest, p);
      longest = std::max(longest, p);
    }
    // Both ends of the range are reached, roughly.
    const float tenth = (c.max - c.min) * 0.1f;
    // For the long wait a tenth is 0.8, so the shortest must be under 2.8 s and the longest over
    // 9.2 s; for the short one the limits are 0.325 and 0.925.
    EXPECT_LT(shortest, c.min + tenth);
    EXPECT_GT(longest, c.max - tenth);
  }
}

TEST_F(BotBehaviourTest, WanderInZoneGivesUpAnUnreachableTargetAfterTenSeconds) {
  engine::Random::InitState(8);
  // The zone is a solid pillar: every target lies inside it.
  engine::GameObject& pillar = Create("Pillar");
  pillar.transform().SetPosition({-30, 5, -30});
  auto& box = pillar.AddComponent<engine::BoxCollider>();
  box.SetSize({2, 10, 2});
  TemplateBot bot = SpawnBot({-30, 0, -26}, nullptr, &box);
  bot.ai->SetInitialState(bot.wanderInZone);  // no pause between moves
  Steps(1);
  // Ten seconds are 500 frames of 0.02 s, and one step has already run before the count starts.
  // The limit of 700 lets a late second move show up as a wrong number.
  const int frames = StepUntil(700, [&] { return bot.wanderInZone->moveTimes() == 2; });
  EXPECT_GE(frames, 499);
  EXPECT_LE(frames, 502);
}

TEST_F(BotBehaviourTest, ABotJumpsInTheUpdateItTouchesAWall) {
  Waypoint& goal = Create("Goal").AddComponent<Waypoint>();
  goal.transform().SetPosition({20, 0, 22});
  goal.m_overrideRandomOffset = 0.0f;
  TemplateBot bot = SpawnBot({20, 0, 15}, &goal);
  // Stops in the step where the motor reports both wall and ground, so that JumpPressed is read
  // before a further step can change it.
  const int frames = StepUntil(
      200, [&] { return bot.motor()->walled() && bot.motor()->groundingStatus().foundAnyGround; });
  ASSERT_GT(frames, 0);
  EXPECT_TRUE(bot.input().JumpPressed);
  EXPECT_GT(StepUntil(300, [&] { return bot.followWaypoints->Finished; }), 0);
}

TEST_F(BotBehaviourTest, ABotJumpsOffALedge) {
  Waypoint& goal = Create("Goal").AddComponent<Waypoint>();
  goal.transform().SetPosition({30, 0, 6});
  goal.m_overrideRandomOffset = 0.0f;
  TemplateBot bot = SpawnBot({30, 1.01f, 0}, &goal);
  bool jumpedAtLedge = false;
  // The flag keeps a jump seen in a single step, while the run goes on until the goal is reached
  // or 200 steps are over.
  StepUntil(200, [&] {
    if (bot.motor()->groundingStatus().ledgeDetected && bot.input().JumpPressed) {
      jumpedAtLedge = true;
    }
    return bot.followWaypoints->Finished;
  });
  EXPECT_TRUE(jumpedAtLedge);
  EXPECT_TRUE(bot.followWaypoints->Finished);
}

TEST_F(BotBehaviourTest, TheLookAheadBoxMakesABotHopBeforeAHardKillObject) {
  Waypoint& goal = Create("Goal").AddComponent<Waypoint>();
  goal.transform().SetPosition({6, 0, -16});
  goal.m_overrideRandomOffset = 0.0f;
  TemplateBot bot = SpawnBot({6, 0, -2}, &goal);
  Steps(1);
  int touches = 0;
  // The installed handler is copied and called from the wrapper, so touches are counted without
  // losing the jump request.
  auto jumpRequest = bot.lookAhead->onTriggerEnter;
  ASSERT_TRUE(jumpRequest);
  bot.lookAhead->onTriggerEnter = [&, jumpRequest](engine::Collider& other) {
    ++touches;
    jumpRequest(other);
  };
  float liftBeforeContact = 0.0f;
  StepUntil(150, [&] {
    const Vec3 p = bot.motor()->transientPosition();
    // The bot moves toward negative z. Height counts only before z = -6.9, so a lift that comes
    // later cannot pass for a hop ahead of contact.
    if (p.z > -6.9f) liftBeforeContact = std::max(liftBeforeContact, p.y);
    return p.z < -7.0f;
  });
  EXPECT_GT(touches, 0);
  EXPECT_GT(liftBeforeContact, 0.3f);
  EXPECT_FALSE(bot.followWaypoints->jumpComponent().requested);
}

}  // namespace
}  // namespace tmpl::testing
