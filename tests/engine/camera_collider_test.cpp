/*
 * Places walls between a target and an orbiting virtual camera and measures where the real camera
 * ends up. The virtual camera wishes for a pose, its collider extension shortens the distance when
 * physics finds something in the way, and the brain hands the result to the camera. Each check
 * therefore needs at least one step after the scene changes. Pulling in takes effect within a
 * step, while moving back out is eased over time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/virtual_camera.h"
#include "tests/engine/physics_fixture.h"

namespace engine {
namespace {

constexpr int kCharacterLayer = 9;
constexpr float kFullDistance = 8.0f;

// A target at the origin and an orbit camera wishing to stand 8 m behind it
// (at z = -8), looking at it, with a collider extension blind to the
// character layer.
class CameraColliderTest : public testing::PhysicsFixture {
 protected:
  // The base set-up comes first, because `Create` needs its runtime.
  void SetUp() override {
    PhysicsFixture::SetUp();
    GameObject& cameraObject = Create("Main Camera");
    cameraObject.SetTag(std::string(kMainCameraTag));
    camera_ = &cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraBrain>();

    target_ = &Create("Target");
    GameObject& vcamObject = Create("Follow");
    auto& vcam = vcamObject.AddComponent<VirtualCamera>();
    vcam.SetBody(CameraBody::Orbit);
    vcam.SetAim(CameraAim::LookAt);
    // With the target at the origin the offset is also the wished position.
    vcam.orbit().followOffset = {0.0f, 0.0f, -kFullDistance};
    vcam.SetFollow(&target_->transform());
    collider_ = &vcamObject.AddComponent<CameraCollider>();
    // Every layer except the character's, so that a body standing near the target cannot push the
    // camera.
    collider_->settings().collideAgainst = kAllLayers & ~LayerBit(kCharacterLayer);
  }

  // Holds only while the target stays at the origin, since it measures from there.
  float CameraDistance() { return glm::length(camera_->transform().position()); }

  Camera* camera_ = nullptr;
  GameObject* target_ = nullptr;
  CameraCollider* collider_ = nullptr;
};

// Each box is centred at z = -4 and 0.5 thick, so it covers -4.25 to -3.75, right across the line
// from target to camera. The rows differ only in layer and trigger flag.
TEST_F(CameraColliderTest, OnlyASolidWallOnABlockingLayerPullsTheCameraIn) {
  struct Case {
    const char* name;
    int layer;
    bool trigger;
    bool blocks;
  };
  const Case cases[] = {
      {"wall", 0, false, true},
      {"trigger volume", 0, true, false},
      {"character", kCharacterLayer, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider& wall = StaticBox(c.name, {0.0f, 0.0f, -4.0f}, {6.0f, 6.0f, 0.5f}, c.trigger);
    wall.gameObject().SetLayer(c.layer);
    Steps(1);
    if (c.blocks) {
      EXPECT_TRUE(collider_->isObstructed());
      // In front of the wall's near face (z = -3.75), from the first frame.
      EXPECT_LT(CameraDistance(), 3.75f);
      // The slack allows for a camera standing exactly at the minimum distance.
      EXPECT_GT(CameraDistance(), collider_->settings().minimumDistance - 1e-3f);
    } else {
      EXPECT_FALSE(collider_->isObstructed());
      EXPECT_NEAR(CameraDistance(), kFullDistance, 1e-3f);
    }
    // Still looking at the target from where it stands.
    EXPECT_NEAR(camera_->transform().position().x, 0.0f, 1e-3f);
    // A dot product of 1 means the view runs along +z, from the camera back to the origin.
    EXPECT_NEAR(glm::dot(camera_->transform().forward(), Vec3Forward), 1.0f, 1e-3f);
    runtime().Destroy(wall.gameObject());
    // Gives the camera time to ease back out, so the next row does not start from a pulled-in
    // distance.
    StepSeconds(1.0f);
  }
}

TEST_F(CameraColliderTest, EasesBackOutToTheFullDistanceWhenTheWayClears) {
  collider_->settings().easeOutTime = 0.5f;
  BoxCollider& wall = StaticBox("Wall", {0.0f, 0.0f, -4.0f}, {6.0f, 6.0f, 0.5f});
  Steps(1);
  const float pulledIn = CameraDistance();
  ASSERT_LT(pulledIn, 3.75f);

  wall.gameObject().SetActive(false);
  // A fifth of the ease time: enough to see movement, too little to arrive.
  Step(1, 0.1f);
  const float afterOneStep = CameraDistance();
  EXPECT_GT(afterOneStep, pulledIn);              // moving out ...
  EXPECT_LT(afterOneStep, kFullDistance - 1.0f);  // ... but not in one jump
  Step(1, 0.1f);
  EXPECT_GT(CameraDistance(), afterOneStep);

  // Together with the two steps before, 0.7 s have passed, more than the 0.5 s of ease.
  StepSeconds(0.5f);
  EXPECT_NEAR(CameraDistance(), kFullDistance, 1e-3f);
  EXPECT_FALSE(collider_->isObstructed());
}

TEST_F(CameraColliderTest, AWallThatAppearsWhileEasingOutPullsInAtOnce) {
  // The near face is at z = -5.75. The lower bound of 4 below shows the camera stays close to the
  // wall and does not fall back to some minimum.
  StaticBox("Far", {0.0f, 0.0f, -6.0f}, {6.0f, 6.0f, 0.5f});
  Steps(1);
  const float behindFar = CameraDistance();
  EXPECT_LT(behindFar, 5.75f);
  EXPECT_GT(behindFar, 4.0f);

  StaticBox("Near", {0.0f, 0.0f, -2.0f}, {6.0f, 6.0f, 0.5f});
  // A single step must bring the camera in front of the new face at z = -1.75; an eased approach
  // would leave it behind the wall for some frames.
  Steps(1);
  EXPECT_LT(CameraDistance(), 1.75f);
}

}  // namespace
}  // namespace engine
