/*
 * Drives virtual cameras of several kinds and reads the outcome from the real camera, which the
 * brain moves on each step. The brain picks the live virtual camera by priority and cuts or blends
 * to it. Body and aim settings, axis input, rigs, noise and impulses shape the pose it is given.
 * Changes to priorities, axes or targets show only after a `Step`, and most tests choose a cut so
 * that one step shows the final pose. Providers of axis values form a stack shared by the cameras,
 * held in place by handles.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_axis.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_impulse.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/virtual_camera.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Answers fixed values per axis name.
class FixedAxes : public CameraAxisProvider {
 public:
  // An unknown name reads as 0, like an axis at rest.
  float GetAxisValue(std::string_view axis) override {
    auto it = values.find(std::string(axis));
    return it == values.end() ? 0.0f : it->second;
  }
  std::map<std::string, float> values;
};

// Every test starts with a tagged main camera and its brain, but with no virtual camera, so the
// first one added becomes live by a cut.
class CameraVirtualTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameObject& go = Create("Main Camera");
    go.SetTag(std::string(kMainCameraTag));
    camera_ = &go.AddComponent<Camera>();
    brain_ = &go.AddComponent<CameraBrain>();
  }

  // A fixed virtual camera standing at `position`.
  VirtualCamera& Fixed(const std::string& name, const Vec3& position, int priority) {
    // No body or aim is set, so the object's own transform is the pose the brain takes over.
    GameObject& go = Create(name);
    go.transform().SetPosition(position);
    auto& vcam = go.AddComponent<VirtualCamera>();
    vcam.SetPriority(priority);
    return vcam;
  }
  Vec3 cameraPosition() { return camera_->transform().position(); }

  Camera* camera_ = nullptr;
  CameraBrain* brain_ = nullptr;
};

TEST_F(CameraVirtualTest, HighestPriorityIsLiveAndTiesGoToTheLastEnabled) {
  // With a cut the new camera's position is there in the same step; a blend would still show the
  // old one.
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  VirtualCamera& a = Fixed("A", {1, 0, 0}, 10);
  VirtualCamera& b = Fixed("B", {2, 0, 0}, 5);
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), &a);
  EXPECT_TRUE(a.isLive());
  EXPECT_FALSE(b.isLive());
  ExpectNear(cameraPosition(), {1, 0, 0});

  b.SetPriority(20);
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
  ExpectNear(cameraPosition(), {2, 0, 0});

  a.SetPriority(20);  // a tie: b was enabled after a
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
  a.SetEnabled(false);
  // Leaving and coming back puts it at the end of the enabling order, which is what decides
  // between equal priorities.
  a.SetEnabled(true);  // now a is the last enabled
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), &a);

  a.gameObject().SetActive(false);
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
  // Now a is inactive and b is gone, so nothing is left to follow.
  runtime().Destroy(b.gameObject());
  Step();
  Step();
  EXPECT_EQ(brain_->activeVirtualCamera(), nullptr);
  ExpectNear(cameraPosition(), {2, 0, 0});  // keeps its last pose
}

TEST_F(CameraVirtualTest, PriorityChangeBlendsWithTheDefaultBlend) {
  brain_->defaultBlend() = {CameraBlendStyle::EaseInOut, 2.0f};
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  VirtualCamera& b = Fixed("B", {10, 0, 0}, 0);
  // Differs from both lenses, so the 40 read after the first step must have come from camera a.
  camera_->SetFieldOfView(60);
  a.lens().fieldOfView = 40;
  b.lens().fieldOfView = 80;
  Step(1, 0.25f);
  ExpectNear(cameraPosition(), {0, 0, 0});  // the first live camera is a cut
  EXPECT_FLOAT_EQ(camera_->fieldOfView(), 40);

  // Both are at 0 now, and the tie goes to b because it was enabled later.
  a.SetPriority(0);
  Step(1, 0.25f);  // the blend starts: weight 0
  EXPECT_TRUE(brain_->isBlending());
  EXPECT_EQ(brain_->blendFrom(), &a);
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
  ExpectNear(cameraPosition(), {0, 0, 0});
  // A quarter of the way in time, t = 0.25. The easing 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625,
  // and over the 10 units between the cameras that is x = 1.5625.
  Step(2, 0.25f);  // 0.5 s of 2: eased to 0.15625
  EXPECT_NEAR(brain_->blendWeight(), 0.15625f, 1e-5f);
  ExpectNear(cameraPosition(), {1.5625f, 0, 0});
  // At t = 0.5 the easing gives exactly 0.5, so position and lens are the plain averages: 5, and
  // (40 + 80) / 2 = 60.
  Step(2, 0.25f);  // half way
  ExpectNear(cameraPosition(), {5, 0, 0});
  EXPECT_NEAR(camera_->fieldOfView(), 60, 1e-3f);
  Step(4, 0.25f);  // 2 s: done
  EXPECT_FALSE(brain_->isBlending());
  ExpectNear(cameraPosition(), {10, 0, 0});
  EXPECT_FLOAT_EQ(camera_->fieldOfView(), 80);
}

TEST_F(CameraVirtualTest, OutgoingCameraKeepsMovingDuringTheBlend) {
  brain_->defaultBlend() = {CameraBlendStyle::Linear, 1.0f};
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  VirtualCamera& b = Fixed("B", {10, 0, 0}, 0);
  GameObject& target = Create("Target");
  a.SetBody(CameraBody::Framing);
  // At distance 0 the camera sits right on its target, so moving the target moves camera a by the
  // same amount.
  a.framing().cameraDistance = 0;
  a.SetFollow(&target.transform());
  Step(1, 0.25f);
  b.SetPriority(20);
  // This step only starts the blend, at weight 0.
  Step(1, 0.25f);
  target.transform().SetPosition({0, 4, 0});
  // Camera a counts for three quarters: y is 0.75 x 4 = 3, and x is 0.25 x 10 = 2.5. A blend from
  // a stored pose would leave y at 0.
  Step(1, 0.25f);  // weight 0.25 between a (now at y 4) and b
  ExpectNear(cameraPosition(), {2.5f, 3, 0});
}

TEST_F(CameraVirtualTest, ChangeDuringABlendStartsFromTheShownPose) {
  brain_->defaultBlend() = {CameraBlendStyle::Linear, 1.0f};
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  VirtualCamera& b = Fixed("B", {10, 0, 0}, 0);
  Step(1, 0.25f);
  b.SetPriority(20);
  // The first step starts the blend and the other two carry it to 0.5.
  Step(3, 0.25f);  // half way: at x 5
  ExpectNear(cameraPosition(), {5, 0, 0});
  a.SetPriority(30);  // back to a, from the pose shown now
  Step(1, 0.25f);
  // The new blend begins at a pose that belongs to neither camera, so there is no camera to
  // report. Starting from b itself would make the picture jump from 5 to 10.
  EXPECT_EQ(brain_->blendFrom(), nullptr);
  ExpectNear(cameraPosition(), {5, 0, 0});
  // Half way from the pose at 5 to a at 0.
  Step(2, 0.25f);
  ExpectNear(cameraPosition(), {2.5f, 0, 0});
}

TEST_F(CameraVirtualTest, PovWrapsHorizontallyAndClampsVertically) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  VirtualCamera& vcam = Fixed("Pov", {0, 0, 0}, 10);
  vcam.SetAim(CameraAim::Pov);
  struct Case {
    float horizontal, vertical;
    float wrapped, clamped;
  };
  // The horizontal range includes -180 but not 180, so 180 becomes -180 and 540 does too, after
  // two full turns. The vertical angle stops at 70 either way instead of wrapping.
  const std::vector<Case> cases = {
      {0, 0, 0, 0},         {190, 10, -170, 10}, {-190, -90, 170, -70},
      {540, 100, -180, 70}, {180, 70, -180, 70}, {-180, -70, -180, -70},
  };
  for (const Case& c : cases) {
    vcam.pov().horizontalAxis.value = c.horizontal;
    vcam.pov().verticalAxis.value = c.vertical;
    // Values are written as they are and brought into range by the step, which stores them back on
    // the axis.
    Step();
    EXPECT_FLOAT_EQ(vcam.pov().horizontalAxis.value, c.wrapped) << c.horizontal;
    EXPECT_FLOAT_EQ(vcam.pov().verticalAxis.value, c.clamped) << c.vertical;
    // The vertical axis is the pitch and the horizontal one the yaw.
    EXPECT_LT(Angle(camera_->transform().rotation(), Euler(c.clamped, c.wrapped, 0)), 0.05f);
  }
}

TEST_F(CameraVirtualTest, PovAxesFollowTheirAssignedInputNames) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  VirtualCamera& vcam = Fixed("Pov", {0, 0, 0}, 10);
  vcam.SetAim(CameraAim::Pov);
  vcam.pov().horizontalAxis.inputAxisName = "Look X";
  vcam.pov().verticalAxis.inputAxisName = "Look Y";
  FixedAxes axes;
  axes.values = {{"Look X", 1.0f}, {"Look Y", 0.5f}};
  // The provider stays installed as long as the handle lives. `axes` is declared first and so
  // destroyed last, which keeps the installed reference valid throughout.
  CameraAxisProviderHandle handle = CameraAxisInput::Install(axes);

  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(vcam.pov().horizontalAxis.value, 30);  // 1 x 300 per s x 0.1 s
  EXPECT_FLOAT_EQ(vcam.pov().verticalAxis.value, -15);   // up looks up: pitch goes negative

  // Disconnected from input (as a scripted look-at does), the values stay.
  vcam.pov().horizontalAxis.inputAxisName.clear();
  vcam.pov().verticalAxis.inputAxisName.clear();
  Step(3, 0.1f);
  EXPECT_FLOAT_EQ(vcam.pov().horizontalAxis.value, 30);
  EXPECT_FLOAT_EQ(vcam.pov().verticalAxis.value, -15);
}

// A component that provides axis values for as long as it exists: it installs itself on waking,
// and its handle member takes it out again when the component is destroyed.
class LookProvider : public Component, public CameraAxisProvider {
 public:
  void Awake() override { handle_ = CameraAxisInput::Install(*this); }
  float GetAxisValue(std::string_view) override { return value; }
  float value = 0.0f;

 private:
  CameraAxisProviderHandle handle_;
};

TEST_F(CameraVirtualTest, LastInstalledProviderAnswersUntilItGoes) {
  EXPECT_EQ(CameraAxisInput::current(), nullptr);
  FixedAxes first;
  first.values["Mouse X"] = 1;
  CameraAxisProviderHandle firstHandle = CameraAxisInput::Install(first);

  auto& looker = Create("Look").AddComponent<LookProvider>();
  // Each provider answers with its own number, so the value read tells which one is on top.
  looker.value = 2;
  EXPECT_EQ(CameraAxisInput::current(), &looker);
  EXPECT_EQ(CameraAxisInput::GetAxis("Mouse X"), 2);
  EXPECT_EQ(CameraAxisInput::GetAxis(""), 0);  // an empty name reads nothing

  {
    // The inner scope ends the second provider's handle at the brace, and the one installed before
    // it answers again.
    FixedAxes second;
    second.values["Mouse X"] = 3;
    CameraAxisProviderHandle secondHandle = CameraAxisInput::Install(second);
    EXPECT_EQ(CameraAxisInput::GetAxis("Mouse X"), 3);
    // Handles may be released in any order. Taking out one below the top must neither remove the
    // top one nor bring the released one back later.
    firstHandle.Reset();  // a provider below the top leaves without disturbing it
    EXPECT_EQ(CameraAxisInput::GetAxis("Mouse X"), 3);
  }
  EXPECT_EQ(CameraAxisInput::GetAxis("Mouse X"), 2);

  runtime().Destroy(looker.gameObject());
  // `Destroy` is carried out by the step, so the component's handle is gone only after it.
  Step();
  EXPECT_EQ(CameraAxisInput::current(), nullptr);
  EXPECT_EQ(CameraAxisInput::GetAxis("Mouse X"), 0);  // the input axis, still
}

TEST_F(CameraVirtualTest, CopiedProviderComponentInstallsItsOwnHandle) {
  auto& looker = Create("Look").AddComponent<LookProvider>();
  // The copy wakes and installs itself on top of the original. Sharing the original's handle would
  // either leave the copy out or take both away when one is destroyed.
  GameObject& copy = runtime().Instantiate(looker.gameObject());
  auto* copied = copy.GetComponent<LookProvider>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(CameraAxisInput::current(), copied);
  // Immediate, so the original can be checked without a step in between.
  runtime().DestroyImmediate(copy);
  EXPECT_EQ(CameraAxisInput::current(), &looker);
}

TEST_F(CameraVirtualTest, FramingDistancePullsBackAlongTheView) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  GameObject& player = Create("Player");
  player.transform().SetPosition({5, 0, 5});
  VirtualCamera& vcam = Fixed("Follow", {0, 0, 0}, 10);
  vcam.SetBody(CameraBody::Framing);
  vcam.SetAim(CameraAim::Pov);
  vcam.SetFollow(&player.transform());
  vcam.framing().trackedObjectOffset = {0, 0.32f, 0};
  // A nearly first-person distance: the camera stands 0.01 behind the tracked point, against the
  // view along +x, so x is 5 - 0.01 = 4.99. The offset lifts it to 0.32.
  vcam.framing().cameraDistance = 0.01f;
  vcam.pov().horizontalAxis.inputAxisName.clear();
  vcam.pov().verticalAxis.inputAxisName.clear();
  vcam.pov().horizontalAxis.value = 90;  // looking along +x
  Step();
  ExpectNear(cameraPosition(), {4.99f, 0.32f, 5});

  vcam.framing().cameraDistance = 1;
  player.transform().SetPosition({0, 0, 0});
  // One step is enough for the camera to reach the moved target, so no damping is at work here.
  Step();
  ExpectNear(cameraPosition(), {-1, 0.32f, 0});
  ExpectNear(vcam.transform().position(), {-1, 0.32f, 0});  // the virtual camera moves too
}

TEST_F(CameraVirtualTest, OrbitBodyTurnsAroundTheTargetByItsHeading) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  GameObject& player = Create("Player");
  VirtualCamera& vcam = Fixed("Orbit", {0, 0, 0}, 10);
  vcam.SetBody(CameraBody::Orbit);
  vcam.SetAim(CameraAim::LookAt);
  vcam.SetFollow(&player.transform());
  vcam.orbit().followOffset = {0, 0, -6};
  vcam.orbit().horizontalAxis.inputAxisName.clear();
  // The heading turns the offset about the vertical axis: {0, 0, -6} at -90 degrees becomes {6, 0,
  // 0}, and looking back at the target then means facing -x.
  vcam.orbit().horizontalAxis.value = -90;
  Step();
  ExpectNear(cameraPosition(), {6, 0, 0});
  ExpectNear(camera_->transform().forward(), {-1, 0, 0});
}

TEST_F(CameraVirtualTest, FreeLookRigsSetHeightRadiusAndNoise) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  GameObject& player = Create("Player");
  GameObject& go = Create("FreeLook");
  auto& look = go.AddComponent<FreeLookCamera>();
  look.SetFollow(&player.transform());
  look.xAxis().inputAxisName.clear();
  look.yAxis().inputAxisName.clear();
  // The first two numbers are the height above the target and the radius around it.
  look.rig(FreeLookRig::Top) = {6, 2, {}};
  look.rig(FreeLookRig::Middle) = {3, 4, {}};
  look.rig(FreeLookRig::Bottom) = {1, 2, {}};

  struct Case {
    float x, y;
    Vec3 position;
  };
  // The y axis runs from 0 at the bottom rig over 0.5 at the middle to 1 at the top. At 0.75
  // height and radius are both half way between middle and top: 4.5 and 3. Turning x to 90 keeps
  // the radius of 4 and moves the camera from -z to -x.
  const std::vector<Case> cases = {
      {0, 0.5f, {0, 3, -4}},     {0, 1, {0, 6, -2}},     {0, 0, {0, 1, -2}},
      {0, 0.75f, {0, 4.5f, -3}}, {90, 0.5f, {-4, 3, 0}},
  };
  for (const Case& c : cases) {
    look.xAxis().value = c.x;
    look.yAxis().value = c.y;
    Step();
    ExpectNear(cameraPosition(), c.position);
  }
  // Looks at the target.
  ExpectNear(camera_->transform().forward(), glm::normalize(Vec3(4, -3, 0)));

  // Shaking all three rigs turns the camera away from its pose; zero gain stops it.
  look.SetNoiseAmplitudeGain(5);
  float largest = 0.0f;
  // A single frame of noise may happen to be near zero, so the largest angle over 30 frames is
  // compared. The noise reaches the real camera and not the object's own transform, which serves
  // as the undisturbed pose.
  for (int i = 0; i < 30; ++i) {
    Step();
    largest =
        std::max(largest, Angle(camera_->transform().rotation(), look.transform().rotation()));
  }
  // The bounds ask for a visible shake that still keeps the target in sight.
  EXPECT_GT(largest, 0.5f);
  EXPECT_LT(largest, 10.0f);
  look.SetNoiseAmplitudeGain(0);
  Step();
  EXPECT_LT(Angle(camera_->transform().rotation(), look.transform().rotation()), 1e-3f);
}

TEST_F(CameraVirtualTest, ImpulseShakesListenersNearbyAndDiesDown) {
  brain_->defaultBlend().style = CameraBlendStyle::Cut;
  VirtualCamera& vcam = Fixed("Follow", {0, 0, 0}, 10);
  // Without a listener on its object a virtual camera does not take part in the shaking.
  vcam.gameObject().AddComponent<CameraImpulseListener>();
  auto& source = Create("Punch").AddComponent<CameraImpulseSource>();
  source.definition() = {1.0f, 8.0f, 0.1f, 0.5f, 50.0f};
  // Strength falls off in a straight line with distance: 1 - 10 / 50 = 0.8, which turns the
  // downward push of 1 into -0.8.
  source.transform().SetPosition({10, 0, 0});  // 10 of 50: 80% strength
  Step();

  source.GenerateImpulse(Vec3(0, -1, 0));
  // A step of zero length updates the camera without moving the impulse past its first moment.
  Step(1, 0.0f);  // same game time as the impulse: full swing
  ExpectNear(cameraPosition(), {0, -0.8f, 0});
  float largest = 0.0f;
  // 31 steps of 0.02 s make 0.62 s, just past the 0.1 + 0.5 s the impulse lasts. Taking the
  // maximum avoids depending on where in its swing a frame falls.
  for (int i = 0; i < 31; ++i) {
    Step(1, 0.02f);
    largest = std::max(largest, glm::length(cameraPosition()));
  }
  EXPECT_GT(largest, 0.1f);
  ExpectNear(cameraPosition(), {0, 0, 0});  // past 0.6 s: over
  // A finished impulse is removed and not merely faded to zero, so the list does not grow.
  EXPECT_EQ(runtime().Service<CameraImpulseSystem>().activeCount(), 0u);

  // At 80 the camera is beyond the reach of 50, where the strength is 0 and does not turn
  // negative.
  source.transform().SetPosition({80, 0, 0});  // out of reach
  source.GenerateImpulse(Vec3(0, -1, 0));
  Step(1, 0.0f);
  ExpectNear(cameraPosition(), {0, 0, 0});
}

}  // namespace
}  // namespace engine
