/*
 * Checks the camera's mappings between world, viewport, screen and clip space against each other
 * and against values worked out by hand. A point is sent one way and back, or through a ray, the
 * frustum planes or a physics pick, and has to agree with the camera's own transform. Results
 * depend on the shared screen size, which the fixture sets to 1600 x 900 before each test and
 * resets afterwards. Later tests cover which camera counts as the main one and what a UI view does
 * once its camera is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_ui_view.h"
#include "engine/camera/screen_pick.h"
#include "engine/core/screen.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Projects the point onto the ray and measures what is left. The direction must have length 1, or
// the projection is scaled wrongly. For a ray from the origin along z and the point {3, 0, 5}, the
// foot is {0, 0, 5} and the distance 3. Points behind the origin are measured against the extended
// line.
float DistanceToRay(const Ray& ray, const Vec3& p) {
  const Vec3 along = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
  return Distance(along, p);
}

class CameraProjectionTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Screen::SetSize(1600, 900);
  }
  void TearDown() override {
    // The size is set through static calls and would carry over into the next test.
    Screen::ResetToDefault();
    RuntimeFixture::TearDown();
  }
  // Tagged as main camera, so a test that calls this in a loop destroys the camera before making
  // the next.
  Camera& MakeCamera(const Vec3& position, const Quat& rotation, bool orthographic = false) {
    GameObject& go = Create("Main Camera");
    go.SetTag(std::string(kMainCameraTag));
    go.transform().SetPositionAndRotation(position, rotation);
    Camera& camera = go.AddComponent<Camera>();
    camera.SetOrthographic(orthographic);
    return camera;
  }
};

TEST_F(CameraProjectionTest, WorldToScreenAndBackReturnsThePoint) {
  // Given in the camera's own space, where z is the depth; that is why the screen point's z can be
  // compared with it directly.
  const std::vector<Vec3> points = {
      {0, 0, 10}, {3, -2, 7}, {-5, 4, 25}, {0.5f, 0.5f, 0.4f}, {10, 10, 100}};
  for (bool ortho : {false, true}) {
    // Turned about all three axes, so a mix-up of axes or of the rotation order cannot cancel out.
    Camera& camera = MakeCamera({2, 5, -8}, Euler(20, 35, 5), ortho);
    for (const Vec3& local : points) {
      const Vec3 world = camera.transform().TransformPoint(local);
      const Vec3 screen = camera.WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, local.z, 1e-3f);
      ExpectNear(camera.ScreenToWorldPoint(screen), world);
      const Vec3 viewport = camera.WorldToViewportPoint(world);
      ExpectNear(camera.ViewportToWorldPoint(viewport), world);
      // The matrices for a drawing front-end agree with the point mapping.
      const Vec4 clip =
          camera.projectionMatrix() * camera.worldToCameraMatrix() * Vec4(world, 1.0f);
      // Dividing by w gives -1 to 1 across the view, and the half and offset bring that to the
      // viewport's 0 to 1: the centre, 0, becomes 0.5.
      EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
      EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
    runtime().DestroyImmediate(camera.gameObject());
  }
}

TEST_F(CameraProjectionTest, ViewEdgesMapToTheScreenEdges) {
  Camera& camera = MakeCamera({0, 0, 0}, QuatIdentity);
  camera.SetFieldOfView(60);
  // The field of view is the vertical angle, so half of it gives the half height: 10 x tan 30° =
  // 5.77 at depth 10. The width follows from the aspect, about 10.26.
  const float halfHeight = 10 * std::tan(30 * kDeg2Rad);
  const float halfWidth = halfHeight * 1600.0f / 900.0f;
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {800, 450, 10});
  ExpectNear(camera.WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
  ExpectNear(camera.WorldToViewportPoint({-halfWidth, -halfHeight, 10}), {0, 0, 10});
  // A point behind the camera has a negative depth.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);

  camera.SetOrthographic(true);
  // The size is half the view's height. The top right corner is then at 4 x 16 / 9 = 7.11 and 4 at
  // any depth; 50 is used to show that distance no longer matters.
  camera.SetOrthographicSize(4);
  ExpectNear(camera.WorldToViewportPoint({4 * 1600.0f / 900.0f, 4, 50}), {1, 1, 50});
}

TEST_F(CameraProjectionTest, ScreenRayStartsOnTheNearPlaneAndHitsThePixelsPoint) {
  for (bool ortho : {false, true}) {
    Camera& camera = MakeCamera({1, 2, 3}, Euler(-10, 120, 0), ortho);
    const Vec3 world = camera.transform().TransformPoint({2, 1, 12});
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // The ray is built from the pixel alone, without the depth, so it must pass through every
    // point that maps to this pixel, including the one chosen.
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
    EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.nearClipPlane(), 1e-4f);
    runtime().DestroyImmediate(camera.gameObject());
  }
}

TEST_F(CameraProjectionTest, FrustumPlanesKeepWhatTheCameraSees) {
  // With this turn the camera's left is +z.
  Camera& camera = MakeCamera({0, 0, 0}, Euler(0, 90, 0));  // looking along +x
  camera.SetClipPlanes(0.5f, 100);
  const FrustumPlanes planes = camera.CalculateFrustumPlanes();
  struct Case {
    Vec3 center;
    float half;
    bool inside;
  };
  // A box that only touches the view counts as inside. The near-plane row spans x from -0.3 to 0.7
  // and so straddles the plane at 0.5, while the far row begins at 149, past 100.
  const std::vector<Case> cases = {
      {{10, 0, 0}, 0.5f, true},     // ahead
      {{-10, 0, 0}, 0.5f, false},   // behind
      {{0, 0, 10}, 0.5f, false},    // to the left
      {{10, 20, 0}, 0.5f, false},   // above the view
      {{10, 5.5f, 0}, 0.5f, true},  // crosses the top plane
      {{150, 0, 0}, 1.0f, false},   // beyond the far plane
      {{0.2f, 0, 0}, 0.5f, true},   // crosses the near plane
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestPlanesAABB(planes, {c.center, Vec3(c.half)}), c.inside)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  }
}

TEST_F(CameraProjectionTest, MainIsTheEnabledTaggedCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // Without a main camera there is no ray at all, so callers must test the result before using it.
  EXPECT_FALSE(ScreenPointToPickRay({10, 10}).has_value());
  Camera& other = Create("Minimap").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);  // untagged
  Camera& main = MakeCamera({0, 0, 0}, QuatIdentity);
  EXPECT_EQ(Camera::Main(), &main);
  EXPECT_TRUE(ScreenPointToPickRay({800, 450}).has_value());
  // The tag is not enough: a disabled camera is passed over, and the untagged one does not take
  // its place.
  main.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  main.SetEnabled(true);
  EXPECT_EQ(Camera::Main(), &main);
  EXPECT_NE(Camera::Main(), &other);
}

TEST_F(CameraProjectionTest, PhysicsPicksThroughTheMainCamera) {
  GameObject& crate = Create("Crate");
  crate.transform().SetPosition({0, 0, 10});
  crate.AddComponent<BoxCollider>();
  MakeCamera({0, 0, 0}, QuatIdentity);
  PhysicsWorld& world = PhysicsWorld::Of(runtime());
  Step();
  // The ray through the centre pixel runs along z. The crate's face is at 10 - 0.5 = 9.5, and the
  // distance counts from the near plane at 0.3, giving 9.2.
  RaycastHit hit;
  ASSERT_TRUE(world.PickFromScreen({800, 450}, hit));
  EXPECT_EQ(hit.collider, crate.GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 9.5f - 0.3f, 1e-3f);  // from the near plane to the crate's face
  // A pixel near the corner looks well past the one-metre crate.
  EXPECT_FALSE(world.PickFromScreen({10, 10}, hit));
}

TEST_F(CameraProjectionTest, AspectFollowsTheScreen) {
  Camera& camera = MakeCamera({0, 0, 0}, QuatIdentity);
  EXPECT_FLOAT_EQ(camera.aspect(), 1600.0f / 900.0f);
  // Changed after the camera was made, so the aspect has to be read from the screen and not kept
  // from creation.
  Screen::SetSize(1080, 1920);
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  EXPECT_EQ(camera.pixelWidth(), 1080);
}

TEST_F(CameraProjectionTest, UiViewProjectsLikeItsCameraUntilTheCameraGoes) {
  Camera& camera = MakeCamera({0, 1, -5}, Euler(10, 0, 0));
  // The view is held by a shared pointer and can outlive the camera, so users ask `Available`
  // before projecting.
  std::shared_ptr<UiCamera> view = UiCameraFor(camera);
  ASSERT_TRUE(view->Available());
  const Vec3 world{1, 2, 3};
  ExpectNear(view->WorldToScreenPoint(world), camera.WorldToScreenPoint(world));
  ExpectNear(view->ScreenToWorldPoint(view->WorldToScreenPoint(world)), world);
  runtime().DestroyImmediate(camera.gameObject());
  EXPECT_FALSE(view->Available());
}

}  // namespace
}  // namespace engine
