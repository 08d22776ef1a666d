// Agents walking the fixture course on the crowd.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/engine/nav_fixture.h"

namespace engine::testing {
namespace {

// Distance across the ground: the mesh lies a little above the colliders'
// tops (up to a voxel), and agents stand on the mesh.
float Flat(const Vec3& a, const Vec3& b) {
  return Distance(Horizontal(a), Horizontal(b));
}

class NavAgentTest : public NavFixture {
 protected:
  // The course has to exist before the bake, since the mesh is made from it. Every test thus
  // starts with a baked surface and no agents.
  void SetUp() override {
    NavFixture::SetUp();
    BuildCourse();
    surface_ = &Bake();
  }

  // At 100 units per second squared an agent reaches 3.5 within 0.035 s, so tests can treat
  // distance as speed times time.
  static NavMeshAgent::Settings Quick(float speed = 3.5f) {
    NavMeshAgent::Settings s;
    s.speed = speed;
    s.acceleration = 100.0f;  // at speed almost at once
    return s;
  }

  // Not to be used once a test has destroyed the surface's game object. Such tests call the
  // fixture's Bake() for a new surface and leave this pointer as it is.
  NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavAgentTest, WalksToItsDestinationAndStopsWithinTheStoppingDistance) {
  NavMeshAgent::Settings settings = Quick();
  settings.stoppingDistance = 1.0f;
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, settings);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({-5, 0, 16}));
  // Computed at once: right on the next line.
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(agent.remainingDistance(), 10.0f, 0.2f);
  float last = agent.remainingDistance();
  // The loop ends on arrival or after 300 frames, so the distance is checked again after it. Along
  // the way the remaining distance may not grow by more than rounding.
  for (int frame = 0; frame < 300 && agent.remainingDistance() > agent.stoppingDistance(); ++frame) {
    Step();
    EXPECT_LE(agent.remainingDistance(), last + 1e-3f);
    last = agent.remainingDistance();
  }
  EXPECT_LE(agent.remainingDistance(), 1.0f);
  const Vec3 stop = agent.transform().position();
  Step(60);
  // It stays there, within the stopping distance, still holding its path.
  EXPECT_LT(Distance(agent.transform().position(), stop), 0.05f);
  // Measured against the goal itself and not through the agent's own count. The lower bound of 0.5
  // shows that it halted at the stopping distance and did not coast on to the goal.
  const float left = Flat(agent.transform().position(), Vec3(-5, 0, 16));
  EXPECT_LE(left, 1.0f + 0.05f);
  EXPECT_GT(left, 0.5f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(glm::length(agent.velocity()), 0.0f, 1e-3f);
}

TEST_F(NavAgentTest, WithoutAStoppingDistanceItArrivesAtTheGoal) {
  // A goal beside the wall (x -0.5..0.5): as near as the mesh lets it.
  NavMeshAgent& agent = Agent("Agent", {-5, 0, -3}, Quick());
  ASSERT_TRUE(agent.SetDestination({-1, 0, 0}));
  // The straight way is 5 units (4 across, 3 along), about 1.4 s at speed 3.5, so 4 s leave ample
  // time to settle.
  StepSeconds(4.0f);
  EXPECT_LT(Flat(agent.transform().position(), Vec3(-1, 0, 0)), NavMeshAgent::kArrivalTolerance);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, SpeedSetsHowFarItGoesInASecond) {
  for (float speed : {1.0f, 2.0f, 6.0f}) {
    SCOPED_TRACE(speed);
    NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick(speed));
    // The goal is 30 units away, so even at speed 6 the agent is still walking when the second is
    // over.
    ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
    StepSeconds(1.0f);
    // The tolerance grows with the speed because speeding up costs v^2 / 2a: at speed 6 that is 36
    // / 200 = 0.18 units, within the 0.6 allowed.
    EXPECT_NEAR(agent.transform().position().x + 15.0f, speed, speed * 0.1f);
    EXPECT_NEAR(glm::length(agent.velocity()), speed, speed * 0.05f);
    // The next pass starts an agent at the same spot, and one left in the crowd would get in its
    // way.
    runtime().DestroyImmediate(agent.gameObject());
  }
  // Speed 0 stands.
  NavMeshAgent& still = Agent("Still", {-15, 0, 16}, Quick(0.0f));
  ASSERT_TRUE(still.SetDestination({15, 0, 16}));
  StepSeconds(1.0f);
  EXPECT_LT(Flat(still.transform().position(), Vec3(-15, 0, 16)), 0.01f);
  EXPECT_TRUE(still.hasPath());
}

TEST_F(NavAgentTest, IsStoppedFreezesItAndResumingWalksOnTheSamePath) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  StepSeconds(0.5f);
  agent.SetIsStopped(true);
  // Taken right after the call and before a step, so the check also rules out any sliding on from
  // full speed.
  const Vec3 frozen = agent.transform().position();
  StepSeconds(1.0f);
  EXPECT_LT(Distance(agent.transform().position(), frozen), 1e-3f);
  EXPECT_TRUE(agent.hasPath());
  // Read while stopped. One second at 3.5 less the short speed-up gives over 3.4 units, so a gain
  // of 3 shows that it walks on along the path it kept.
  const float remaining = agent.remainingDistance();
  agent.SetIsStopped(false);
  StepSeconds(1.0f);
  EXPECT_GT(agent.transform().position().x, frozen.x + 3.0f);
  EXPECT_LT(agent.remainingDistance(), remaining - 3.0f);
}

TEST_F(NavAgentTest, TurnsTowardItsMotionOnlyWhenUpdateRotationIsOn) {
  NavMeshAgent& turning = Agent("Turning", {-15, 0, 16}, Quick());
  NavMeshAgent::Settings fixed = Quick();
  fixed.updateRotation = false;
  // The two agents walk at z 16 and z -5, far enough apart not to affect each other's motion.
  NavMeshAgent& still = Agent("Fixed", {-15, 0, -5}, fixed);
  ASSERT_TRUE(turning.SetDestination({-5, 0, 16}));
  ASSERT_TRUE(still.SetDestination({-5, 0, -5}));
  StepSeconds(1.5f);
  // Agents start out facing +z. Walking along +x calls for a quarter turn, which has to be within
  // about 8 degrees of done; the fixed agent must still face +z.
  EXPECT_GT(glm::dot(turning.transform().forward(), Vec3(1, 0, 0)), 0.99f);
  EXPECT_GT(glm::dot(still.transform().forward(), Vec3(0, 0, 1)), 0.999f);
}

TEST_F(NavAgentTest, WarpMovesWithoutWalkingAndDropsThePath) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  Step();
  // The point is 0.4 above the ground and is still accepted. The checks compare across the ground,
  // since the agent ends up at the height of the mesh.
  ASSERT_TRUE(agent.Warp({10, 0.4f, 5}));
  EXPECT_LT(Flat(agent.transform().position(), Vec3(10, 0, 5)), 0.15f);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  Step(30);
  EXPECT_LT(Flat(agent.transform().position(), Vec3(10, 0, 5)), 0.15f);
  // Off the mesh, or not a point: refused, and the agent stays.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A refused warp must leave the agent as it was, so its place is checked again and a new
  // destination has to work.
  EXPECT_FALSE(agent.Warp({60, 0, 60}));
  EXPECT_FALSE(agent.Warp({nan, 0, 0}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(Flat(agent.transform().position(), Vec3(10, 0, 5)), 0.15f);
  ASSERT_TRUE(agent.SetDestination({10, 0, 8}));
}

TEST_F(NavAgentTest, ResetPathStopsIt) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  StepSeconds(0.5f);
  // SetIsStopped keeps the path for later, but this drops it. The remaining distance is 0 before a
  // frame has run, though the agent may still be slowing down.
  agent.ResetPath();
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  StepSeconds(0.5f);  // acceleration 100: stops within a frame or two
  const Vec3 stop = agent.transform().position();
  StepSeconds(1.0f);
  EXPECT_LT(Distance(agent.transform().position(), stop), 1e-3f);
}

TEST_F(NavAgentTest, DestinationsThatAreNotOnTheMeshGiveNoPath) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  // A valid path comes first, so that the first bad destination has to clear it as well as return
  // false.
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One point lies far outside the mesh, one is 6 units above the ground and one is not a number.
  // The last is what the \"not finite\" warning is checked for.
  for (const Vec3& bad : {Vec3(60, 0, 60), Vec3(-5, 6, 0), Vec3(nan, 0, 0)}) {
    EXPECT_FALSE(agent.SetDestination(bad));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
  }
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "not finite"));
}

TEST_F(NavAgentTest, AnUnreachableGoalWalksToTheNearestReachablePoint) {
  NavMeshAgent& agent = Agent("Agent", {10, 0, 0}, Quick(6.0f));
  // This succeeds although the goal cannot be reached; the path status is what tells the two
  // apart.
  ASSERT_TRUE(agent.SetDestination({30, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  StepSeconds(3.0f);
  const Vec3 p = agent.transform().position();
  EXPECT_NEAR(p.x, 19.5f, 0.3f);
  // Counted to the end of the partial path. The goal itself is still about 10.5 units away, so a
  // remaining distance of 0 does not mean that the goal was reached.
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, DisableAndEnableAtANewPlacePutsItOnTheMeshThere) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.SetDestination({15, 0, 16}));
  agent.transform().SetPosition({5, 0.6f, 10});  // placed while off
  Step(10);
  // Exactly equal: a disabled agent is not pulled down to the mesh from y 0.6. Enabling it does
  // that at once, without a frame in between.
  EXPECT_EQ(agent.transform().position(), Vec3(5, 0.6f, 10));
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(Flat(agent.transform().position(), Vec3(5, 0, 10)), 0.15f);
  ASSERT_TRUE(agent.SetDestination({5, 0, 15}));
  StepSeconds(3.0f);
  EXPECT_LT(Flat(agent.transform().position(), Vec3(5, 0, 15)), 0.1f);
}

TEST_F(NavAgentTest, ATransformMovedByCodeIsTakenAsAWarp) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  StepSeconds(0.5f);
  agent.transform().SetPosition({-5, 0, 12});
  // The moved transform is noticed during a frame, unlike Warp(), which takes effect within the
  // call.
  Step();
  EXPECT_LT(Flat(agent.transform().position(), Vec3(-5, 0, 12)), 0.1f);
  EXPECT_FALSE(agent.hasPath());
  // A new goal from there.
  ASSERT_TRUE(agent.SetDestination({-5, 0, 15}));
  EXPECT_NEAR(agent.remainingDistance(), 3.0f, 0.2f);
  // Moved off the mesh: it is off it, and back on once moved onto it.
  agent.transform().SetPosition({60, 0, 60});
  Step();
  EXPECT_FALSE(agent.isOnNavMesh());
  // Off the mesh the agent stays exactly where it was put and is not drawn to the nearest point on
  // it.
  EXPECT_EQ(agent.transform().position(), Vec3(60, 0, 60));
  agent.transform().SetPosition({-5, 0, 5});
  Step();
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, TwoAgentsCrossingDoNotPassThroughEachOther) {
  NavMeshAgent& a = Agent("A", {-15, 0, 16}, Quick(3.0f));
  // The agents start 10 apart on one line and swap places, so they meet head-on and one of them
  // has to give way.
  NavMeshAgent& b = Agent("B", {-5, 0, 16}, Quick(3.0f));
  ASSERT_TRUE(a.SetDestination({-5, 0, 16}));
  ASSERT_TRUE(b.SetDestination({-15, 0, 16}));
  float closest = 100.0f;
  for (int frame = 0; frame < 360; ++frame) {
    Step();
    // The nearest approach falls somewhere in the middle of the run, so the distance is sampled
    // every frame. 100 is just a start value larger than any distance here.
    closest = std::min(closest, Distance(a.transform().position(), b.transform().position()));
  }
  // Radii 0.5 each: they keep about a metre apart while passing.
  EXPECT_GT(closest, 0.8f);
  EXPECT_LT(Flat(a.transform().position(), Vec3(-5, 0, 16)), 0.5f);
  EXPECT_LT(Flat(b.transform().position(), Vec3(-15, 0, 16)), 0.5f);
}

TEST_F(NavAgentTest, ARebakeKeepsAgentsWhereTheyAreWithoutAPath) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  StepSeconds(0.5f);
  const Vec3 before = agent.transform().position();
  // Baking again replaces the mesh under the agent. The path is not carried over, so a caller has
  // to set the destination again after a rebake.
  ASSERT_TRUE(surface_->Bake());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(Distance(agent.transform().position(), before), 0.1f);
  Step(30);
  EXPECT_LT(Distance(agent.transform().position(), before), 0.2f);
  EXPECT_TRUE(agent.SetDestination({15, 0, 16}));
}

TEST_F(NavAgentTest, WhenTheSurfaceGoesAgentsStayAndComeBackWithTheNextBake) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  ASSERT_TRUE(agent.SetDestination({15, 0, 16}));
  StepSeconds(0.5f);
  runtime().Destroy(surface_->gameObject());
  // The surface is gone after this frame, and the agent loses its path and its place on the mesh
  // with it. It must then hold its position exactly.
  Step();
  const Vec3 left = agent.transform().position();
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({15, 0, 16}));
  Step(30);
  EXPECT_EQ(agent.transform().position(), left);
  // A new surface takes the agent back in during the bake, with no frame run and no call on the
  // agent.
  Bake();
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.SetDestination({15, 0, 16}));
}

TEST_F(NavAgentTest, AnAgentMadeBeforeTheBakeJoinsWithIt) {
  runtime().Destroy(surface_->gameObject());
  Step();
  NavMeshAgent& agent = Agent("Agent", {-15, 0.3f, 16}, Quick());
  // Without a mesh the agent is still created; it is just off the mesh until a bake gives it one.
  EXPECT_FALSE(agent.isOnNavMesh());
  Step();
  Bake();
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(Flat(agent.transform().position(), Vec3(-15, 0, 16)), 0.15f);
}

TEST_F(NavAgentTest, ADestroyedAgentLeavesTheCrowdAtOnce) {
  // A stands in B's way; once A is gone B walks straight through its place.
  NavMeshAgent& a = Agent("A", {-10, 0, 16}, Quick());
  NavMeshAgent& b = Agent("B", {-15, 0, 16}, Quick());
  EXPECT_EQ(world().crowdSize(), 2);
  runtime().Destroy(a.gameObject());
  Step();
  EXPECT_EQ(world().crowdSize(), 1);
  ASSERT_TRUE(b.SetDestination({-5, 0, 16}));
  float off = 0.0f;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    // The largest sideways drift from the line z 16 is kept. If A still counted in the crowd at x
    // -10, halfway along, B would swerve around it and exceed 0.05.
    off = std::max(off, std::abs(b.transform().position().z - 16.0f));
  }
  EXPECT_LT(off, 0.05f);
  EXPECT_LT(Flat(b.transform().position(), Vec3(-5, 0, 16)), 0.1f);
}

TEST_F(NavAgentTest, BadSettingsAreRefused) {
  NavMeshAgent& agent = Agent("Agent", {-15, 0, 16}, Quick());
  agent.SetSpeed(-1.0f);
  // NaN compares false with everything, so a plain test for negative values would let it through.
  // Both refused calls must leave the earlier values, 3.5 from Quick() and the default of 0.
  agent.SetStoppingDistance(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(agent.speed(), 3.5f);
  EXPECT_EQ(agent.stoppingDistance(), 0.0f);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "refused"));
}

}  // namespace
}  // namespace engine::testing
