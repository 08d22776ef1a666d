// Baking the fixture course, and the sample and path queries on it.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/motor/character_motor.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/nav_fixture.h"

namespace engine::testing {
namespace {

// The course comes from the fixture, but no test gets it by default: each one places its colliders
// and bakes for itself, so what is baked, and when, can be read in its body.
class NavMeshTest : public NavFixture {};

// One SamplePosition call and its outcome. An empty expected means that the search must find
// nothing.
struct SampleCase {
  std::string name;
  Vec3 point;
  float radius;
  std::optional<Vec3> expected;  // where the hit lies (within 0.2 m), or none
};

TEST_F(NavMeshTest, SamplesFindWalkablePointsWithinTheRadiusOnly) {
  BuildCourse();
  Bake();
  // Halfway along a slope's run its surface is at half its rise. For the ramp the run is 2 /
  // tan(30) = 3.46 m, so the middle lies at z = -14.27 and y = 1; for the steep slope it is 1.09
  // m, giving z = -15.45 and y = 1.5.
  const float rampZ = -16 + RampRun(kRampRise, 30) * 0.5f;
  const float steepZ = -16 + RampRun(kSteepRise, 70) * 0.5f;
  // The radius counts height as well as ground distance: 0.5 m above the ground is found within 1
  // m but not within 0.3 m. Inside the wall, 1.5 m up, the same rule puts the ground out of reach.
  const SampleCase cases[] = {
      {"on the ground", {-5, 0, -5}, 0.5f, Vec3(-5, 0, -5)},
      {"0.5 above the ground", {-5, 0.5f, -5}, 1.0f, Vec3(-5, 0, -5)},
      {"0.5 above, radius 0.3", {-5, 0.5f, -5}, 0.3f, std::nullopt},
      {"inside the wall", {0, 1.5f, 0}, 0.5f, std::nullopt},
      {"on the island", {30, 0, 0}, 0.5f, Vec3(30, 0, 0)},
      {"on the 30 degree ramp", {10, kRampRise * 0.5f, rampZ}, 0.3f,
       Vec3(10, kRampRise * 0.5f, rampZ)},
      {"on the 70 degree slope", {-10, kSteepRise * 0.5f, steepZ}, 0.3f, std::nullopt},
      {"on the 0.3 step", {10, 0.3f, 10}, 0.3f, Vec3(10, 0.3f, 10)},
      {"beyond the course", {60, 0, 60}, 5.0f, std::nullopt},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(c.point, c.radius, kAllAreas);
    // A mismatch ends the test here, so below this line hit and expected are either both set or
    // both empty, and past the continue both can be dereferenced.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (!hit) continue;
    EXPECT_LT(Distance(hit->position, *c.expected), 0.2f);
    // The reported distance is the straight line in 3D from the query point to the hit, height
    // included, so it can be compared with the radius directly.
    EXPECT_NEAR(hit->distance, Distance(hit->position, c.point), 1e-4f);
    EXPECT_LE(hit->distance, c.radius);
  }
  // A wider search from inside the wall finds the ground beside it, an
  // agent's radius away from the wall's face.
  const std::optional<NavMeshHit> beside = NavMesh::SamplePosition({0, 1.5f, 0}, 3.0f, kAllAreas);
  ASSERT_TRUE(beside);
  EXPECT_NEAR(beside->position.y, 0.0f, 0.15f);
  // The wall's face is at x = 0.5 and the agent's radius is 0.5, so walkable ground starts near x
  // = 1; 0.9 leaves 0.1 m of slack. The query point is on the wall's centre line, so either side
  // may win, hence the abs.
  EXPECT_GE(std::abs(beside->position.x), 0.9f);
  // No area in the mask: nothing.
  EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, -5}, 0.5f, 0));
}

// One CalculatePath call. For a complete path end equals to; for a partial one it is the place on
// the near side where the path gives up.
struct PathCase {
  std::string name;
  Vec3 from;
  Vec3 to;
  NavMeshPathStatus status;
  Vec3 end;  // the last corner
  // Applies to the rows that leave it out. The steep slope widens it to 2 m because the points
  // along its foot are about equally good ends.
  float tolerance = 0.3f;
};

TEST_F(NavMeshTest, PathsReachWhatIsWalkableAndStopShortOfTheRest) {
  BuildCourse();
  Bake();
  // The platforms are 4 m deep and begin where the slope ends, so top + 2 is their centre: z =
  // -10.54 for the ramp and -12.91 for the steep slope.
  const float rampTop = -16 + RampRun(kRampRise, 30);
  const float steepTop = -16 + RampRun(kSteepRise, 70);
  // Partial paths end an agent's radius short of the obstacle or edge. The 0.6 m block begins at z
  // = 8, so the path stops at 7.5; the ground ends at x = 20, so the way to the island stops at
  // 19.5.
  const PathCase cases[] = {
      {"straight", {-15, 0, -5}, {-5, 0, -5}, NavMeshPathStatus::PathComplete, {-5, 0, -5}},
      {"up the ramp", {10, 0, -19}, {10, kRampRise, rampTop + 2}, NavMeshPathStatus::PathComplete,
       {10, kRampRise, rampTop + 2}},
      {"onto the 0.3 step", {10, 0, 5}, {10, 0.3f, 10}, NavMeshPathStatus::PathComplete,
       {10, 0.3f, 10}},
      {"onto the 0.6 step", {-10, 0, 5}, {-10, 0.6f, 10}, NavMeshPathStatus::PathPartial,
       {-10, 0, 7.5f}},
      {"up the 70 degree slope", {-10, 0, -19}, {-10, kSteepRise, steepTop + 2},
       NavMeshPathStatus::PathPartial, {-10, 0, -16.5f}, 2.0f},  // somewhere along its foot
      {"to the island", {10, 0, 0}, {30, 0, 0}, NavMeshPathStatus::PathPartial, {19.5f, 0, 0}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshPath path;
    EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, kAllAreas, path), c.status);
    EXPECT_EQ(path.status(), c.status);
    // A partial path too has at least a start and an end. This must be an ASSERT, since front()
    // and back() below need a list that is not empty.
    ASSERT_GE(path.corners().size(), 2u);
    EXPECT_LT(Distance(path.corners().front(), c.from), 0.3f);
    EXPECT_LT(Distance(path.corners().back(), c.end), c.tolerance) << path.corners().back().x << ", "
                                                         << path.corners().back().y << ", "
                                                         << path.corners().back().z;
  }
}

TEST_F(NavMeshTest, PathAroundTheWallIsNearlyTheShortest) {
  BuildCourse();
  Bake();
  NavMeshPath path;
  ASSERT_EQ(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, kAllAreas, path),
            NavMeshPathStatus::PathComplete);
  // The wall (x -0.5..0.5, z -6..6) grown by the agent's radius of 0.5:
  // round its end over the two corners (-1, 6.5) and (1, 6.5).
  const float shortest = 2.0f * std::sqrt(4.0f * 4.0f + 6.5f * 6.5f) + 2.0f;
  // Each slanted leg is sqrt(16 + 42.25) = 7.63 m, and 2 m run along the wall's end, 17.26 m in
  // all. The 5% allows about 0.86 m either way.
  EXPECT_NEAR(path.Length(), shortest, shortest * 0.05f);
  // Four corners are the start, the two bends and the goal; up to two more are accepted where the
  // path is split further.
  EXPECT_GE(path.corners().size(), 4u);
  EXPECT_LE(path.corners().size(), 6u);
  for (const Vec3& corner : path.corners()) EXPECT_NEAR(corner.y, 0.0f, 0.15f);
  // A straight line would cross the wall: the corners go around it.
  float farthest = 0.0f;
  // The course is symmetric in z, so the path may round either end of the wall; abs makes both
  // count.
  for (const Vec3& corner : path.corners()) farthest = std::max(farthest, std::abs(corner.z));
  EXPECT_GT(farthest, 6.0f);
}

TEST_F(NavMeshTest, QueriesBeforeAnyBakeFindNothing) {
  BuildCourse();
  NavMeshPath path;
  // The colliders are in place, but only Bake() turns them into a mesh. These checks come before
  // the test itself asks for the NavMeshWorld service.
  EXPECT_FALSE(NavMesh::HasMesh());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10.0f, kAllAreas));
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, kAllAreas, path),
            NavMeshPathStatus::PathInvalid);
  // An invalid path has no corners at all, unlike a partial one, so callers must look at the
  // status before they use front() or back().
  EXPECT_TRUE(path.corners().empty());
  EXPECT_TRUE(NavMesh::Triangles().empty());
  // The service exists but holds no mesh: the same.
  world();
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10.0f, kAllAreas));
}

TEST_F(NavMeshTest, PointsThatAreNotFiniteAreRefused) {
  BuildCourse();
  Bake();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::SamplePosition({nan, 0, 0}, 1.0f, kAllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, inf, kAllAreas));
  // A negative radius is finite but refused like the others, although the point itself is on the
  // ground.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, -1.0f, kAllAreas));
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 0}, {inf, 0, 0}, kAllAreas, path),
            NavMeshPathStatus::PathInvalid);
  // The log is read once, after all the calls, so a single such warning from any of them is
  // enough.
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "not finite"));
}

TEST_F(NavMeshTest, OnlyStaticSolidCollidersOnTheMaskBake) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  // Each of these, if baked, would leave a hole in the ground under it.
  Box("Trigger", {-5, 1, -5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetTrigger(true);
  Box("Body", {5, 1, -5}, {2, 2, 2}).AddComponent<Rigidbody>();
  GameObject& other = Box("OtherLayer", {-5, 1, 5}, {2, 2, 2});
  other.SetLayer(3);
  Box("Off", {5, 1, 5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetEnabled(false);
  Box("Agent", {0, 1, 5}, {2, 2, 2}).AddComponent<NavMeshAgent>();
  NavMeshSurface& surface = Create("Surface").AddComponent<NavMeshSurface>();
  NavMeshSurface::Settings settings;
  // Every layer except 3, the one OtherLayer was just put on.
  settings.layerMask = kAllLayers & ~LayerBit(3);
  surface.SetSettings(settings);
  ASSERT_TRUE(surface.Bake());
  // Each point is under the middle of one 2 x 2 m box, 1 m from its sides. With a radius of 0.2 m
  // a hit can therefore come only from the ground beneath that box, not from the open ground
  // around it or from the box's top at y = 2.
  for (const Vec3& p : {Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(0, 0, 5)}) {
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(p, 0.2f, kAllAreas);
    ASSERT_TRUE(hit) << p.x << ", " << p.z;
    EXPECT_NEAR(hit->position.y, 0.0f, 0.15f);
  }
  // A solid static box does cut the ground.
  Box("Block", {0, 1, -5}, {2, 2, 2});
  // The new box has no effect on the mesh until the surface bakes again; the second bake replaces
  // the first.
  ASSERT_TRUE(surface.Bake());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -5}, 0.2f, kAllAreas));
}

TEST_F(NavMeshTest, RoundShapesAreTessellatedSolid) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& ball = Create("Ball");
  ball.transform().SetPosition({-4, 1, 0});
  ball.AddComponent<SphereCollider>().SetRadius(1.0f);
  GameObject& pill = Create("Pill");
  pill.transform().SetPosition({4, 0, 0});
  auto& capsule = pill.AddComponent<CapsuleCollider>();
  capsule.SetDirection(CapsuleCollider::Axis::X);
  capsule.SetDimensions(0.5f, 4.0f, Vec3(0.0f));
  Bake();
  // The ball blocks the ground under it; the lying capsule is 1 m high,
  // too low to stand under, and its top is round.
  EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 0}, 0.3f, kAllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, 0.3f, kAllAreas));
  // Open ground between the two shapes is still found, which shows that the misses above come from
  // the shapes and not from an empty mesh.
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.3f, kAllAreas));
}

TEST_F(NavMeshTest, LargeCoursesBakeInTilesThatJoin) {
  Box("Ground", {0, -0.5f, 0}, {90, 1, 20});
  NavMeshSurface& surface = Create("Surface").AddComponent<NavMeshSurface>();
  NavMeshSurface::Settings settings;
  settings.tileSize = 64;  // about 10.7 m: nine tiles along the ground
  surface.SetSettings(settings);
  ASSERT_TRUE(surface.Bake());
  NavMeshPath path;
  // The path has to cross the borders between tiles. If neighbouring tiles were not linked, it
  // would end at the first border and be partial.
  ASSERT_EQ(NavMesh::CalculatePath({-40, 0, 0}, {40, 0, 0}, kAllAreas, path),
            NavMeshPathStatus::PathComplete);
  // Nothing stands on the ground, so the path should be the straight 80 m; a detour at the tile
  // borders would show up as extra length.
  EXPECT_NEAR(path.Length(), 80.0f, 0.5f);
}

TEST_F(NavMeshTest, BadSettingsKeepThePreviousMesh) {
  BuildCourse();
  // This first bake has to succeed, as its mesh is the one the last check samples.
  NavMeshSurface& surface = Bake();
  NavMeshSurface::Settings bad;
  bad.cellSize = 0.0f;
  surface.SetSettings(bad);
  EXPECT_FALSE(surface.Bake());
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "bad settings"));
  EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, 0.5f, kAllAreas));
}

TEST_F(NavMeshTest, DestroyingTheBakingSurfaceRemovesTheMesh) {
  BuildCourse();
  NavMeshSurface& surface = Bake();
  ASSERT_TRUE(NavMesh::HasMesh());
  runtime().Destroy(surface.gameObject());
  // The step lets the destruction run its course before the queries. The colliders stay, so the
  // missing mesh can only be due to the surface.
  Step();
  EXPECT_FALSE(NavMesh::HasMesh());
  EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, -5}, 0.5f, kAllAreas));
}

}  // namespace
}  // namespace engine::testing
