/*
 * Runs tweens on camera settings and follows the values through to the real camera. A tween
 * changes the virtual camera, and the brain copies pose and lens on in the same step.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/camera/camera_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class CameraTweenTest : public testing::RuntimeFixture {};

TEST_F(CameraTweenTest, FramingDistanceAndFieldOfViewReachTheCamera) {
  GameObject& cameraObject = Create("Main Camera");
  cameraObject.SetTag(std::string(kMainCameraTag));
  Camera& camera = cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<CameraBrain>();
  GameObject& player = Create("Player");
  auto& vcam = Create("Follow").AddComponent<VirtualCamera>();
  vcam.SetBody(CameraBody::Framing);
  vcam.SetFollow(&player.transform());
  vcam.framing().cameraDistance = 0.01f;
  vcam.lens().fieldOfView = 60;

  tween::CameraDistance(vcam, 1.01f, 1.0f).SetEase(Ease::Linear);
  tween::FieldOfView(vcam, 62, 0.5f).SetEase(Ease::Linear);
  // Half a second: the distance is half way, 0.01 + 0.5 = 0.51, and the shorter lens tween has
  // just finished at 62.
  Step(2, 0.25f);
  EXPECT_NEAR(vcam.framing().cameraDistance, 0.51f, 1e-4f);
  EXPECT_NEAR(camera.fieldOfView(), 62, 1e-4f);  // the brain passes the lens on
  EXPECT_NEAR(camera.transform().position().z, -0.51f, 1e-4f);

  EXPECT_EQ(tween::Kill(&vcam), 1);  // the distance tween was still running
  runtime().Destroy(vcam.gameObject());
  Step();
}

TEST_F(CameraTweenTest, TweenEndsWithItsCamera) {
  Camera& camera = Create("Camera").AddComponent<Camera>();
  camera.SetFieldOfView(40);
  Tween t = tween::FieldOfView(camera, 80, 1.0f);
  Step(1, 0.25f);
  EXPECT_TRUE(t.IsActive());
  runtime().Destroy(camera.gameObject());
  // Only 0.75 s of the 1 s tween have passed by now, so it is inactive because its camera went,
  // not because it ran out.
  Step(2, 0.25f);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine
