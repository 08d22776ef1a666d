/*
 * Checks how the player's controls end up in the character's input holder and in the camera axes.
 * Stick, keys and camera are set first, then a step runs so the brain can combine them, and the
 * holder is read after that. The on-screen button callbacks differ: they write their flags at
 * once, with no step between. Touch drags bypass the holder and are read through the static camera
 * axis source, which the look area takes over while it exists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera_axis.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"
#include "template/character/touch_look_area.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

// Connects one on-screen joystick to the spawned character. With a radius of 100, a push of 0.3 in
// a test case means a handle offset of 30 units.
class InputBrainTest : public CourseFixture {
 protected:
  void SetUp() override {
    CourseFixture::SetUp();
    c_ = Spawn(TestCourse::kSpawn);
    joystick_ = &Create("Joystick").AddComponent<engine::OnScreenJoystick>();
    joystick_->SetCenter({200, 200});
    joystick_->SetRadius(100);
    c_.playerBrain->m_joystick = engine::Ref<engine::OnScreenJoystick>(joystick_);
    Steps(1);
  }
  TemplateCharacter c_;
  engine::OnScreenJoystick* joystick_ = nullptr;
};

TEST_F(InputBrainTest, StickAndKeysAddUpButTheMoveInputIsNeverLongerThanOne) {
  const float d = std::sqrt(0.5f);
  struct Case {
    const char* what;
    engine::Vec2 push;  // joystick handle offset, fraction of the radius
    bool snap;
    bool right, up;  // keys held
    engine::Vec3 expected;
  };
  // The sum is limited once, after stick and keys are added. Snapped stick (1, 1) plus the right
  // key is (2, 1), divided by its length √5 to give about (0.894, 0.447); limiting the stick
  // before adding the key would give about (0.924, 0.383) instead. Sums shorter than one pass
  // unchanged, as 0.3 does.
  const Case cases[] = {
      {"diagonal stick plus both keys", {d, d}, false, true, true, {d, 0, d}},
      {"diagonal stick alone", {d, d}, false, false, false, {d, 0, d}},
      {"snapped diagonal stick", {0.9f, 0.8f}, true, false, false, {d, 0, d}},
      {"snapped diagonal stick plus right key",
       {0.9f, 0.8f},
       true,
       true,
       false,
       {2.0f / std::sqrt(5.0f), 0, 1.0f / std::sqrt(5.0f)}},
      {"half stick is not scaled up", {0.3f, 0.0f}, false, false, false, {0.3f, 0, 0}},
      {"stick against the key cancels", {-1.0f, 0.0f}, false, true, false, {0, 0, 0}},
      {"keys alone", {0, 0}, false, true, true, {d, 0, d}},
  };
  for (const Case& k : cases) {
    joystick_->SetSnap(k.snap, k.snap);
    if (k.push != engine::Vec2(0.0f)) {
      joystick_->BeginDrag(joystick_->center());
      joystick_->Drag(joystick_->center() + k.push * joystick_->radius());
    }
    if (k.right) input().PostKeyDown(engine::KeyCode::RightArrow);
    if (k.up) input().PostKeyDown(engine::KeyCode::UpArrow);
    Steps(1);
    const Vec3 move = c_.input().MoveInput;
    EXPECT_NEAR(move.x, k.expected.x, 1e-4f) << k.what;
    EXPECT_EQ(move.y, 0.0f) << k.what;
    EXPECT_NEAR(move.z, k.expected.z, 1e-4f) << k.what;
    EXPECT_LE(glm::length(move), 1.0f + 1e-6f) << k.what;
    // Handle and keys are released and a step is run, so that nothing held carries over into the
    // next case.
    joystick_->EndDrag();
    input().PostKeyUp(engine::KeyCode::RightArrow);
    input().PostKeyUp(engine::KeyCode::UpArrow);
    Steps(1);
  }
}

TEST_F(InputBrainTest, TheCameraOrientationIsCopiedWithTheLookDirectionFlattenedNotNormalised) {
  engine::GameObject& camera = Create("Camera");
  camera.transform().SetRotation(engine::Euler(30, 90, 0));  // looking down 30 degrees, to +x
  TemplateCharacterOptions options;
  options.position = {10, 0, 10};
  options.camera = &camera;
  options.visible = false;
  TemplateCharacter c = SpawnTemplateCharacter(runtime(), options);
  Steps(2);
  const CharacterInputHolder& in = c.input();
  // Pitched down 30 degrees, the forward vector keeps cos 30 = 0.866 of its length in the plane. A
  // normalised direction would give 1 here, so code that uses LookDirection must allow for a
  // length below one.
  EXPECT_NEAR(in.LookDirection.x, std::cos(glm::radians(30.0f)), 1e-4f);
  EXPECT_NEAR(in.LookDirection.y, 0.0f, 1e-6f);
  EXPECT_NEAR(in.LookDirection.z, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(in.CameraForward - camera.transform().forward()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(in.CameraUp - camera.transform().up()), 0.0f, 1e-5f);

  // Without a camera the look direction stays world forward.
  EXPECT_EQ(c_.input().LookDirection, engine::Vec3Forward);
}

TEST_F(InputBrainTest, OnScreenButtonsSetTheirFlags) {
  PlayerInputBrain& brain = *c_.playerBrain;
  CharacterInputHolder& in = c_.input();
  brain.PressCrouch();
  EXPECT_TRUE(in.CrouchDown);
  brain.ReleaseCrouch();
  EXPECT_FALSE(in.CrouchDown);
  EXPECT_TRUE(in.CrouchUp);
  brain.OnJetpackButtonDown();
  EXPECT_TRUE(in.JetpackHeld);
  brain.OnJetpackButtonUp();
  EXPECT_FALSE(in.JetpackHeld);
  // Unlike the crouch and jetpack calls, this one raises the jump flag.
  brain.GetInputMobile();
  EXPECT_TRUE(in.JumpPressed);
}

TEST_F(InputBrainTest, TouchLookAreaFeedsTheCameraAxesWithEachFramesDrag) {
  auto& look = Create("Look").AddComponent<TouchLookArea>();
  look.m_sensitivity = 0.5f;
  // The look area becomes the axis source as soon as the component is added, before any step.
  EXPECT_EQ(engine::CameraAxisInput::current(), &look);

  // The step turns the drag into axis values scaled by the sensitivity: (10, 4) * 0.5 = (5, 2).
  look.FeedDrag({10, 4});  // this frame's finger movement
  Steps(1);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisX), 5.0f);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisY), 2.0f);
  Steps(1);  // held still: no turn
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisX), 0.0f);

  // The lock zeroes only the vertical axis: (-6, 8) gives -3 and 0.
  look.LockedY = true;
  look.FeedDrag({-6, 8});
  Steps(1);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisX), -3.0f);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisY), 0.0f);
  look.FeedDrag({-6, 0});
  look.FeedEndDrag();  // lifted: the axes stop at once
  Steps(1);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis(kLookAxisX), 0.0f);

  // Other axis names are the engine's.
  input().PostKeyDown(engine::KeyCode::RightArrow);
  Steps(1);
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis("Horizontal"), 1.0f);

  // The source is a static pointer, so it must be cleared when the area is destroyed or it would
  // refer to a dead component.
  runtime().Destroy(look.gameObject());
  Steps(1);
  EXPECT_EQ(engine::CameraAxisInput::current(), nullptr);
}

}  // namespace
}  // namespace tmpl::testing
