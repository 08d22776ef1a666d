/*
 * Tests waypoint following from the bottom up: the random helpers alone, then waypoint nodes and a
 * path state with no bot around them, then whole bots stepped through the simulation. Bot tests
 * spawn a bot at a position with a starting node, advance it with Steps or StepUntil, and read the
 * result from its path state, motor and input. Tests whose outcome depends on random draws seed
 * engine::Random first, so a run repeats exactly. Seeding has to come before the spawn or the
 * first draw to have that effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "tests/support/log_capture.h"
#include "tests/template/bot_fixture.h"

namespace tmpl::testing {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

TEST(WaypointUtilsTest, PickDistinctGivesDistinctValuesOfTheRange) {
  engine::Random::InitState(7);
  struct Case {
    int count, range;
    std::size_t expected;
    bool error;
  };
  // Asking for more than the range holds is an error but still yields what exists: 12 of 5 gives
  // all 5 values and one log entry, 2 of 0 gives none and one entry. Asking for 0 is valid and
  // logs nothing.
  const Case cases[] = {
      {3, 10, 3, false},      {10, 10, 10, false}, {0, 5, 0, false},
      {3, 1000000, 3, false}, {12, 5, 5, true},    {2, 0, 0, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const std::vector<int> picked = WaypointUtils::PickDistinct(c.count, c.range);
    SCOPED_TRACE(::testing::Message() << c.count << " of " << c.range);
    EXPECT_EQ(picked.size(), c.expected);
    // A set drops duplicates, so equal sizes mean no value was picked twice.
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size());
    for (int v : picked) {
      EXPECT_GE(v, 0);
      EXPECT_LT(v, c.range);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0);
  }
}

TEST(WaypointUtilsTest, PickDistinctDrawsEveryValueEquallyOften) {
  engine::Random::InitState(11);
  std::vector<int> hits(5, 0);
  for (int i = 0; i < 5000; ++i) {
    for (int v : WaypointUtils::PickDistinct(2, 5)) ++hits[static_cast<std::size_t>(v)];
  }
  // 5000 rounds of 2 picks make 10000 hits over 5 values, so 2000 each. The standard deviation is
  // about 35, which puts the tolerance of 150 beyond four deviations.
  for (int h : hits) EXPECT_NEAR(h, 2000, 150);
}

TEST(WaypointUtilsTest, RandomHorizontalDirectionIsAPlanarUnitVector) {
  engine::Random::InitState(3);
  for (int i = 0; i < 50; ++i) {
    const Vec3 d = WaypointUtils::RandomHorizontalDirection();
    EXPECT_FLOAT_EQ(d.y, 0.0f);
    EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
  }
}

class WaypointTest : public BotFixture {};

TEST_F(WaypointTest, SuccessorsAreListedOnceAndOffsetsFallBackToTheDefault) {
  Waypoint& a = Create("A").AddComponent<Waypoint>();
  engine::GameObject& b = Create("B");
  b.AddComponent<Waypoint>();
  a.AddNextWaypoint(b);
  a.AddNextWaypoint(b);
  EXPECT_EQ(a.m_nextWaypoints.size(), 1u);
  EXPECT_FLOAT_EQ(a.RandomOffset(), 1.0f);
  // Zero counts as a real override here and replaces the default of 1, unlike m_overrideWait,
  // where 0 leaves the pause to the bot.
  a.m_overrideRandomOffset = 0.0f;
  EXPECT_FLOAT_EQ(a.RandomOffset(), 0.0f);
}

TEST_F(WaypointTest, ABotWalksTheCourseGraphOverTheHurdleThenWanders) {
  engine::Random::InitState(5);
  TemplateBot bot = SpawnBot({20, 0, -12}, W(0));
  std::vector<Waypoint*> visited;
  bool jumpedWhileWalled = false;
  // The predicate also records the route: a node is added only when it differs from the last one,
  // so many frames spent heading for one node give one entry. It ends the run once the wander
  // state has taken over.
  const int frames = StepUntil(2000, [&] {
    Waypoint* current = bot.followWaypoints->currentWaypoint();
    if (current && (visited.empty() || visited.back() != current)) {
      visited.push_back(current);
      // The aim point lies within the node's radius (the default, 1).
      EXPECT_LE(Planar(bot.followWaypoints->target(), current->position()), 1.0f + 1e-4f);
    }
    if (bot.motor()->walled() && bot.input().JumpPressed) jumpedWhileWalled = true;
    return bot.behaviour() == bot.wanderAround;
  });
  ASSERT_GT(frames, 0);
  // Must stay an ASSERT, since the lines below index up to visited[4]. Five entries for nodes 0 to
  // 5 because the route takes only one of the branches 2 and 3.
  ASSERT_EQ(visited.size(), 5u);
  EXPECT_EQ(visited[0], W(0));
  EXPECT_EQ(visited[1], W(1));
  EXPECT_TRUE(visited[2] == W(2) || visited[2] == W(3));
  EXPECT_EQ(visited[3], W(4));
  EXPECT_EQ(visited[4], W(5));
  EXPECT_TRUE(bot.followWaypoints->Finished);
  EXPECT_EQ(bot.followWaypoints->currentWaypoint(), nullptr);
  EXPECT_TRUE(jumpedWhileWalled);
  // Past the hurdle, at the end node.
  EXPECT_LE(Planar(bot.motor()->transientPosition(), W(5)->position()), 2.0f + 1e-3f);
  EXPECT_EQ(bot.wanderAround->startPoint(), bot.motor()->transientPosition());
}

TEST_F(WaypointTest, BothSuccessorsOfABranchAreTaken) {
  std::set<Waypoint*> branches;
  // One seed yields one choice, so further seeds are tried until both branches have turned up, 12
  // at most.
  for (int seed = 0; seed < 12 && branches.size() < 2; ++seed) {
    engine::Random::InitState(static_cast<std::uint64_t>(seed));
    auto& state = Create("Path").AddComponent<FollowWaypointsAIState>();
    state.SetWaypoint(W(1));
    state.GoToRandomNextWaypoint();
    branches.insert(state.currentWaypoint());
  }
  EXPECT_EQ(branches, (std::set<Waypoint*>{W(2), W(3)}));
}

TEST_F(WaypointTest, NodeOverridesSetThePauseMarginAndAimPoint) {
  engine::Random::InitState(9);
  Waypoint& start = Create("Start").AddComponent<Waypoint>();
  start.transform().SetPosition({-20, 0, 0});
  Waypoint& next = Create("Next").AddComponent<Waypoint>();
  next.transform().SetPosition({-20, 0, 6});
  Waypoint& last = Create("Last").AddComponent<Waypoint>();
  last.transform().SetPosition({-20, 0, 12});
  start.AddNextWaypoint(next.gameObject());
  next.AddNextWaypoint(last.gameObject());
  start.m_overrideWait = 0.0f;  // 0: the bot's own random pause
  start.m_overrideRandomOffset = 0.0f;
  next.m_overrideWait = 1.5f;
  next.m_overrideMargins = 3.0f;
  next.m_overrideRandomOffset = 0.0f;

  TemplateBot bot = SpawnBot({-20, 0, -3}, &start);
  // With this set, the vertical margin is expected to follow the node's override too, hence 3 for
  // both margins below.
  bot.followWaypoints->OverrideYMargin = true;
  Steps(1);
  // An offset override of 0 leaves no random spread, so the aim point can be compared exactly with
  // the node's position.
  EXPECT_EQ(bot.followWaypoints->target(), start.position());
  ASSERT_GT(StepUntil(200, [&] { return bot.followWaypoints->currentWaypoint() == &next; }), 0);
  // The pause belongs to the node just reached, while margin and aim point already belong to the
  // next one. Here start's 0 gives a random 0.3 to 0.6 s; next's 1.5 s shows up only once last
  // becomes current.
  const float pause = bot.followWaypoints->waitComponent().remaining();
  EXPECT_GE(pause, 0.3f);
  EXPECT_LE(pause, 0.6f);
  EXPECT_FLOAT_EQ(bot.followWaypoints->horizontalMargin(), 3.0f);
  EXPECT_FLOAT_EQ(bot.followWaypoints->verticalMargin(), 3.0f);
  EXPECT_EQ(bot.followWaypoints->target(), next.position());

  ASSERT_GT(StepUntil(300, [&] { return bot.followWaypoints->currentWaypoint() == &last; }), 0);
  EXPECT_FLOAT_EQ(bot.followWaypoints->waitComponent().remaining(), 1.5f);
  // Arrived within the wider margin.
  EXPECT_LE(Planar(bot.motor()->transientPosition(), next.position()), 3.0f + 1e-3f);
  // Still more than 2 away, so the bot stopped because of the 3 margin and did not walk on to the
  // default of 1.
  EXPECT_GT(Planar(bot.motor()->transientPosition(), next.position()), 2.0f);
  EXPECT_FLOAT_EQ(bot.followWaypoints->horizontalMargin(), 1.0f);
  // Standing still through the 1.5 s pause (75 frames), once braked.
  Steps(20);
  const Vec3 where = bot.motor()->transientPosition();
  // 20 + 40 frames at 0.02 s are 1.2 s of the 1.5 s pause, so the wait must still be active at the
  // end.
  Steps(40);
  EXPECT_LT(Planar(bot.motor()->transientPosition(), where), 0.05f);
  EXPECT_TRUE(bot.followWaypoints->waitComponent().active());
}

TEST_F(WaypointTest, AClosedNodeStopsTheBotShortOfItUntilReopened) {
  Waypoint& start = Create("Start").AddComponent<Waypoint>();
  start.transform().SetPosition({-20, 0, 10});
  TemplateBot bot = SpawnBot({-20, 0, 0}, &start);
  Steps(5);
  // Confirms the bot is really walking; otherwise the zero input checked later would prove
  // nothing.
  ASSERT_GT(glm::length(bot.input().MoveInput), 0.9f);
  start.SetCanMove(false);
  const Vec3 target = bot.followWaypoints->target();
  Steps(30);  // braking
  const Vec3 held = bot.motor()->transientPosition();
  Steps(50);
  EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
  EXPECT_LT(Planar(bot.motor()->transientPosition(), held), 0.05f);
  EXPECT_GT(Planar(held, start.position()), 5.0f);  // short of the node, not past it
  // Closing a node only suspends the walk: target and current node are kept, so reopening resumes
  // it without setting the waypoint again.
  EXPECT_EQ(bot.followWaypoints->target(), target);
  EXPECT_EQ(bot.followWaypoints->currentWaypoint(), &start);
  EXPECT_FALSE(bot.followWaypoints->Finished);
  start.SetCanMove(true);
  EXPECT_GT(StepUntil(200, [&] { return bot.followWaypoints->Finished; }), 0);
}

TEST_F(WaypointTest, EnteringTwiceAtOneNodeAimsAtANewPoint) {
  engine::Random::InitState(13);
  TemplateBot bot = SpawnBot({-20, 0, 0}, W(0));
  Steps(1);
  const Vec3 first = bot.followWaypoints->target();
  bot.followWaypoints->OnExit();
  // Re-entering draws a fresh random offset around the same node, so the aim point changes while
  // the current waypoint does not.
  bot.followWaypoints->OnEnter();
  EXPECT_NE(bot.followWaypoints->target(), first);
  EXPECT_EQ(bot.followWaypoints->currentWaypoint(), W(0));
}

TEST_F(WaypointTest, AMissingSuccessorIsLoggedAndTheTargetKept) {
  LogCapture log;
  Waypoint& start = Create("Start").AddComponent<Waypoint>();
  engine::GameObject& plain = Create("NoWaypoint");
  // Linking an object without a Waypoint is accepted quietly. The log is captured from the start,
  // so the single error expected below comes from choosing the successor.
  start.AddNextWaypoint(plain);
  auto& state = Create("Path").AddComponent<FollowWaypointsAIState>();
  state.SetWaypoint(&start);
  const Vec3 target = state.target();
  state.GoToRandomNextWaypoint();
  EXPECT_EQ(state.currentWaypoint(), &start);
  EXPECT_EQ(state.target(), target);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(WaypointTest, ThePathUpdateHookRunsFirstInEveryUpdate) {
  TemplateBot bot = SpawnBot({-20, 0, 0});
  float total = 0.0f;
  bot.followWaypoints->SetOnUpdateHook([&](float dt) { total += dt; });
  Steps(10);
  // 10 steps of 0.02 s add up to 0.2 s, so the hook ran with the full step time even though this
  // bot was spawned without a waypoint.
  EXPECT_NEAR(total, 0.2f, 1e-4f);
  EXPECT_TRUE(bot.followWaypoints->GetOnUpdateHook());
}

}  // namespace
}  // namespace tmpl::testing
