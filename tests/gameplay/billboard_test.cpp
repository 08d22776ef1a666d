/*
 * Checks two ways of turning world objects toward the main camera. The registry makes its labels
 * parallel to the screen, using the camera's rotation and not its position, while FaceCamera
 * points one object at the camera's position. Each test places a tagged camera and the objects,
 * runs frames with Step, then compares the directions of the transforms.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/indicators/face_camera.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class BillboardTest : public engine::testing::RuntimeFixture {
 protected:
  // The tag makes this the main camera; a test that leaves this call out runs without one.
  engine::Camera& MakeCamera(const Vec3& position, const Quat& rotation) {
    engine::GameObject& go = Create("Main Camera");
    go.SetTag(std::string(engine::kMainCameraTag));
    go.transform().SetPositionAndRotation(position, rotation);
    return go.AddComponent<engine::Camera>();
  }
};

TEST_F(BillboardTest, LabelsTurnParallelToTheScreen) {
  engine::Camera& camera = MakeCamera({0, 10, -10}, engine::Euler(45, 30, 0));
  BillboardRegistry& registry = Create("Billboards").AddComponent<BillboardRegistry>();
  engine::GameObject& a = Create("PriceA");
  engine::GameObject& b = Create("PriceB");
  a.transform().SetPosition({-5, 0, 3});
  b.transform().SetPosition({7, 1, 9});
  // The static call names no registry, yet must reach the one in the scene: the count of 2 below
  // holds only if this and the next call record the same label.
  BillboardRegistry::RegisterLabel(a.transform());
  registry.Register(a.transform());
  registry.Register(b.transform());
  EXPECT_EQ(registry.count(), 2u) << "registered twice, kept once";
  Step();
  // Both face back along the camera's view with the camera's up, wherever they are.
  for (engine::GameObject* label : {&a, &b}) {
    ExpectNear(label->transform().forward(), -camera.transform().forward());
    ExpectNear(label->transform().up(), camera.transform().up());
  }

  registry.Unregister(b.transform());
  // Removing a label that is no longer registered must leave the count alone.
  registry.Unregister(b.transform());
  EXPECT_EQ(registry.count(), 1u);
  runtime().Destroy(a);
  Step();
  camera.transform().SetRotation(engine::QuatIdentity);
  Step();
  EXPECT_EQ(registry.count(), 0u) << "destroyed labels drop out";
}

TEST_F(BillboardTest, WithoutAMainCameraTheStepDoesNothing) {
  BillboardRegistry& registry = Create("Billboards").AddComponent<BillboardRegistry>();
  engine::GameObject& label = Create("Label");
  const Quat turned = engine::Euler(0, 77, 0);
  label.transform().SetRotation(turned);
  registry.Register(label.transform());
  Step(2);
  EXPECT_EQ(label.transform().rotation(), turned);
  // A camera made later is taken.
  MakeCamera({0, 0, -5}, engine::QuatIdentity);
  Step();
  // The camera looks along +z, so a label parallel to its screen faces -z.
  ExpectNear(label.transform().forward(), {0, 0, -1});
}

TEST_F(BillboardTest, FaceCameraLooksAtTheCameraAndStaysUprightWithLockY) {
  engine::Camera& camera = MakeCamera({0, 0, 0}, engine::QuatIdentity);
  engine::GameObject& sign = Create("Sign");
  sign.transform().SetPosition({0, 0, 10});
  FaceCamera& face = sign.AddComponent<FaceCamera>();
  // The expected forward is the unit vector from the sign, at (0, 0, 10), to the camera. For the
  // camera at (10, 30, 10) the offset is (10, 30, 0); lockY drops the height, which leaves (1, 0,
  // 0). Without the lock, (10, 10, 0) normalises to about 0.707 on x and y.
  struct Case {
    const char* name;
    Vec3 camera;
    bool lockY;
    Vec3 forward;  // expected; zero: rotation left as it was
  };
  const Case cases[] = {
      {"level, in front", {0, 0, 0}, true, {0, 0, -1}},
      {"above and to the side, upright", {10, 30, 10}, true, {1, 0, 0}},
      {"above and to the side, free", {10, 10, 10}, false, {0.70710678f, 0.70710678f, 0}},
      {"straight above, locked: no direction", {0, 20, 10}, true, {0, 0, 0}},
      {"at its own position", {0, 0, 10}, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    face._lockY = c.lockY;
    // A yaw of 10 degrees matches none of the expected directions, so a rotation left alone can be
    // told from a computed one, and nothing carries over from the previous case.
    sign.transform().SetRotation(engine::Euler(0, 10, 0));
    camera.transform().SetPosition(c.camera);
    Step();
    if (c.forward == Vec3(0)) {
      ExpectNear(sign.transform().forward(), engine::Euler(0, 10, 0) * engine::Vec3Forward);
    } else {
      ExpectNear(sign.transform().forward(), c.forward);
      // A free sign tilts to look up at the camera, so its up matches the world's only under the
      // lock.
      if (c.lockY) ExpectNear(sign.transform().up(), engine::Vec3Up);
    }
  }
}

}  // namespace
}  // namespace gameplay
