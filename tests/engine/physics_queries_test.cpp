/*
 * Checks the physics world's rays, shape casts, overlaps and screen picks, and the closest-point
 * and ray queries of single colliders, against known distances. SetUp lines up three unit boxes on
 * the x axis, so an expected distance is a box's near face, half a metre before its centre, less
 * the size of the moving shape. Tests either query the world directly or go through FirstHit,
 * which reduces a ray to the name of what it met. Where a test changes the transform or layer of a
 * collider already in the world, it steps or syncs before it queries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/screen.h"
#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

// Along +x from the origin: a trigger at x=2, a box on layer "Walls" at x=5,
// a box on the default layer at x=10.
class QueryTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // The name must be given to the same index that the wall's SetLayer uses below, since the
    // tests build their masks with GetMask({"Walls"}).
    world().layers().SetName(9, "Walls");
    trigger_ = &StaticBox("Trigger", {2, 0, 0}, {1, 1, 1}, true);
    wall_ = &StaticBox("Wall", {5, 0, 0}, {1, 1, 1});
    wall_->gameObject().SetLayer(9);
    far_ = &StaticBox("Far", {10, 0, 0}, {1, 1, 1});
    // A layer change reaches the world with the next step or sync.
    world().SyncTransforms();
  }
  // Casts along +x through all three boxes and returns the nearest hit's name, or "none". The 100
  // m limit is far beyond the last box, so only the mask and the trigger choice decide the result.
  std::string FirstHit(LayerMask mask, QueryTriggerInteraction q) {
    RaycastHit hit;
    if (!world().Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, mask, q)) return "none";
    return hit.collider->gameObject().name();
  }

  BoxCollider* trigger_ = nullptr;
  BoxCollider* wall_ = nullptr;
  BoxCollider* far_ = nullptr;
};

TEST_F(QueryTest, RaycastRespectsLayerMaskAndTriggerChoice) {
  LayerMask walls = world().layers().GetMask({"Walls"});
  struct Case {
    LayerMask mask;
    QueryTriggerInteraction q;
    const char* expected;
  };
  // Each row removes boxes from the front of the line: ignoring triggers uncovers the wall, and
  // masking out the wall's layer as well uncovers the far box. An empty mask leaves nothing to
  // hit.
  const Case cases[] = {
      {kAllLayers, QueryTriggerInteraction::Collide, "Trigger"},
      {kAllLayers, QueryTriggerInteraction::UseGlobal, "Trigger"},
      {kAllLayers, QueryTriggerInteraction::Ignore, "Wall"},
      {~walls, QueryTriggerInteraction::Ignore, "Far"},
      {walls, QueryTriggerInteraction::Collide, "Wall"},
      {0u, QueryTriggerInteraction::Collide, "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstHit(c.mask, c.q), c.expected) << c.mask << " " << static_cast<int>(c.q);
  }
  // Only UseGlobal depends on this switch. It gave "Trigger" in the table above and now passes on
  // to the wall.
  world().SetQueriesHitTriggers(false);
  EXPECT_EQ(FirstHit(kAllLayers, QueryTriggerInteraction::UseGlobal), "Wall");
}

TEST_F(QueryTest, RaycastReportsPointNormalAndDistance) {
  RaycastHit hit;
  // The direction has length 2 on purpose. The distance must still be in metres, 4.5 to the wall's
  // near face, and not 2.25 multiples of the direction.
  ASSERT_TRUE(world().Raycast({0, 0.2f, 0}, {2, 0, 0}, hit, PhysicsWorld::kInfinity, kAllLayers,
                              QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall_);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.2f, 1e-3f);
  // The normal points out of the face that was hit, back towards the ray's origin.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // Too short to reach.
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.0f, kAllLayers,
                               QueryTriggerInteraction::Ignore));
}

TEST_F(QueryTest, DegenerateRaysFindNothing) {
  RaycastHit hit;
  // A zero or NaN direction cannot be normalized. Boxes lie ahead on the x axis, so the calls
  // below that do aim along +x come back empty because of their other argument.
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {NAN, 0, 0}, hit));
  EXPECT_FALSE(world().Raycast({NAN, 0, 0}, {1, 0, 0}, hit));
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {1, 0, 0}, hit, -1.0f));
  EXPECT_TRUE(world().RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
  EXPECT_FALSE(world().SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit));
  // Here the direction is fine and the radius is what gets the cast refused: a sphere needs a
  // positive one, and the call does not fall back to a plain ray.
  EXPECT_FALSE(world().SphereCast({0, 0, 0}, 0.0f, {1, 0, 0}, hit));
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  auto hits = world().RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, kAllLayers,
                                 QueryTriggerInteraction::Collide);
  std::vector<std::string> names;
  // The names stay in the order returned, so the comparison checks the sorting as well as the set.
  // The near faces are at 1.5, 4.5 and 9.5 m.
  for (auto& h : hits) names.push_back(h.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Wall", "Far"}));
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(QueryTest, ShapeCastsStopAtTheFirstSolidCollider) {
  RaycastHit hit;
  ASSERT_TRUE(world().SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 100.0f, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall_);
  // A shape cast reports how far the shape's centre travels until contact: 4.5 m to the face less
  // the radius of 0.5.
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
  // The second argument holds half extents, so the box reaches 0.25 m ahead of its centre. With
  // the wall masked out and the trigger ignored it meets the far box after 9.5 - 0.25 = 9.25 m.
  ASSERT_TRUE(world().BoxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 0, 0}, hit,
                              glm::quat(1, 0, 0, 0), 100.0f, ~world().layers().GetMask({"Walls"}),
                              QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, far_);
  EXPECT_NEAR(hit.distance, 9.25f, 0.01f);
  // A standing capsule (caps at y = -0.5 and 0.5) passing over the wall's top misses it.
  EXPECT_FALSE(world().CapsuleCast({0, 1.1f, 0}, {0, 2.1f, 0}, 0.5f, {1, 0, 0}, hit, 100.0f,
                                   kAllLayers, QueryTriggerInteraction::Ignore));
  // The two points are the centres of the end spheres. This capsule covers y = 0 to 2 and runs
  // into the wall, whose top is at 0.5; the one before it started at y = 0.6 and cleared it by 0.1
  // m.
  ASSERT_TRUE(world().CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {1, 0, 0}, hit, 100.0f,
                                  kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall_);
}

TEST_F(QueryTest, OverlapsFindTouchingCollidersOnce) {
  // Sorts the names so that the tests do not depend on the order in which overlaps are listed.
  // Duplicates are kept, so a collider reported twice fails the comparison.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere covers x = 2.3 to 4.7, just past the trigger's far face at 2.5 and the wall's near
  // face at 4.5.
  EXPECT_EQ(names(world().OverlapSphere({3.5f, 0, 0}, 1.2f, kAllLayers,
                                        QueryTriggerInteraction::Collide)),
            (std::vector<std::string>{"Trigger", "Wall"}));
  EXPECT_EQ(
      names(world().OverlapSphere({3.5f, 0, 0}, 1.2f, kAllLayers, QueryTriggerInteraction::Ignore)),
      (std::vector<std::string>{"Wall"}));
  // Half extents again: the box covers x = 4.5 to 10.5. Read as a full size, 3 would give 6 to 9
  // and touch neither box.
  EXPECT_EQ(names(world().OverlapBox({7.5f, 0, 0}, {3, 0.1f, 0.1f})),
            (std::vector<std::string>{"Far", "Wall"}));
  // The capsule's lowest point is y = 2.5, well above the wall's top. The next one goes right
  // through the wall and is empty only because of the mask.
  EXPECT_EQ(names(world().OverlapCapsule({5, 3, 0}, {5, 6, 0}, 0.5f)), std::vector<std::string>{});
  EXPECT_EQ(names(world().OverlapCapsule({5, 0, 0}, {5, 6, 0}, 0.5f,
                                         ~world().layers().GetMask({"Walls"}))),
            std::vector<std::string>{});
}

TEST_F(QueryTest, RaycastAgainstOneColliderIgnoresTheRest) {
  RaycastHit hit;
  // The trigger and the wall both stand in front of the far box, but a collider's own Raycast
  // tests that collider alone.
  ASSERT_TRUE(far_->Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit, 100.0f));
  EXPECT_EQ(hit.collider, far_);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Asked directly, a trigger is hit like any other collider.
  EXPECT_TRUE(trigger_->Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit, 100.0f));
  EXPECT_FALSE(far_->Raycast(Ray{{0, 0, 0}, {0, 1, 0}}, hit, 100.0f));
}

TEST_F(QueryTest, ClosestPointAndBounds) {
  // For a box each coordinate is clamped to its range: x = 0 rises to 4.5, y = 3 drops to 0.5 and
  // z stays. A point inside is already in range and comes back unchanged.
  EXPECT_EQ(wall_->ClosestPoint({0, 3, 0}), glm::vec3(4.5f, 0.5f, 0));
  EXPECT_EQ(wall_->ClosestPoint({5.1f, 0.2f, 0}), glm::vec3(5.1f, 0.2f, 0));  // inside
  Bounds b = wall_->bounds();
  EXPECT_NEAR(b.center.x, 5.0f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-3f);

  GameObject& ball = Create("Ball");
  ball.transform().SetPosition({0, 10, 0});
  ball.transform().SetLocalScale({2, 2, 2});
  auto& sphere = ball.AddComponent<SphereCollider>();  // radius 0.5, scaled to 1
  glm::vec3 p = sphere.ClosestPoint({0, 0, 0});
  // The ball's centre is at y = 10 and its scaled radius is 1, so its lowest point is at 9.
  // Without the scale this would be 9.5.
  EXPECT_NEAR(p.y, 9.0f, 1e-4f);

  GameObject& pill = Create("Pill");
  auto& capsule = pill.AddComponent<CapsuleCollider>();  // radius 0.5, height 2 along y
  // Beside the straight part the nearest point keeps the query's height and lies one radius from
  // the axis. Seen from above, it is the tip of the cap at y = 1, so the height of 2 includes both
  // caps.
  p = capsule.ClosestPoint({3, 0.2f, 0});
  EXPECT_NEAR(p.x, 0.5f, 1e-4f);
  EXPECT_NEAR(p.y, 0.2f, 1e-4f);
  p = capsule.ClosestPoint({0, 5, 0});
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, QueriesSeeCollidersMovedByTheirTransformAfterTheStep) {
  wall_->transform().SetPosition({5, 10, 0});
  Steps(1);
  // The wall is now 10 m up, out of the ray's way, so the far box is the first solid hit.
  EXPECT_EQ(FirstHit(kAllLayers, QueryTriggerInteraction::Ignore), "Far");
  // Scaling re-shapes: the far box, three times taller, covers y = 1.
  far_->transform().SetLocalScale({1, 3, 1});
  world().SyncTransforms();
  RaycastHit hit;
  // At y = 1 the ray would pass over the unscaled box, which reaches only 0.5; scaled by three it
  // reaches 1.5.
  EXPECT_TRUE(world().Raycast({0, 1, 0}, {1, 0, 0}, hit, 100.0f, kAllLayers,
                              QueryTriggerInteraction::Ignore));
}

TEST_F(QueryTest, MeshColliderIsHitOnItsTrianglesAndRefusesBadMeshes) {
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Two triangles share the diagonal from corner 0 to corner 2. This order of indices turns their
  // faces up, towards the ray cast down on them.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  GameObject& ground = Create("Ground");
  ground.transform().SetPosition({0, -3, 0});
  auto& collider = ground.AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(mesh); });
  RaycastHit hit;
  ASSERT_TRUE(world().Raycast({1, 0, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, &collider);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  // The ray lands at x = z = 1, on the shared diagonal, so either triangle may be reported and
  // only a valid index is required.
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_NEAR(collider.ClosestPoint({2, 4, 1}).y, -3.0f, 1e-4f);

  auto bad = std::make_shared<MeshData>();
  bad->vertices = {{0, 0, 0}};
  // With a single vertex, index 0 is valid and index 1 is the first one out of range, which is the
  // one the log must name.
  bad->indices = {0, 1, 2};
  logs_.Clear();
  collider.SetMesh(bad);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "index 1 is past"));
  EXPECT_FALSE(collider.IsInWorld());
  // A refused mesh does not leave the old one in place: the same ray that hit the ground before
  // now finds nothing.
  EXPECT_FALSE(world().Raycast({1, 0, 1}, {0, -1, 0}, hit));
}

TEST_F(QueryTest, ScreenPickCastsFromTheMainCamera) {
  glm::vec2 middle(Screen::width() * 0.5f, Screen::height() * 0.5f);
  RaycastHit hit;
  EXPECT_FALSE(world().PickFromScreen(middle, hit));  // no camera yet
  GameObject& eye = Create("Main Camera");
  eye.SetTag(std::string(kMainCameraTag));
  // From x = -3 facing +x, the ray through the middle of the screen runs along the row of boxes.
  eye.transform().SetPositionAndRotation({-3, 0, 0}, LookRotation({1, 0, 0}));
  eye.AddComponent<Camera>();
  ASSERT_TRUE(world().PickFromScreen(middle, hit));
  EXPECT_EQ(hit.collider, trigger_);
  // The mask lets the pick pass through the nearer trigger to the wall behind it.
  ASSERT_TRUE(world().PickFromScreen(middle, hit, 100.0f, world().layers().GetMask({"Walls"})));
  EXPECT_EQ(hit.collider, wall_);
}

}  // namespace
}  // namespace engine::testing
