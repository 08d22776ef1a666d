/*
 * Posts pointer and key events, steps the runtime, and reads the look axes back through the static
 * axis lookup, so each expectation covers the path from input queue to camera. The second test
 * sends a saved sensitivity into the same drag component and follows it through a live change and
 * a destroy. Input is posted before the step that consumes it, and axis values are read after that
 * step.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_axis.h"
#include "engine/input/input_system.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "gameplay/camera/camera_sensitivity.h"
#include "gameplay/camera/touch_drag_camera_input.h"
#include "tests/frame/frame_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec2;

class CameraInputTest : public frame::testing::FrameFixture {
 protected:
  TouchDragCameraInput& MakeDrag() {
    TouchDragCameraInput* drag = nullptr;
    Build([&] {
      drag = &Create("Drag").AddComponent<TouchDragCameraInput>();
      // Covers every pointer position posted below, so no drag is lost for starting outside the
      // area.
      drag->SetArea({{0.0f, 0.0f}, {2000.0f, 2000.0f}});
    });
    return *drag;
  }
  engine::InputSystem& input() { return runtime().Service<engine::InputSystem>(); }
  static float LookX() { return engine::CameraAxisInput::GetAxis(tmpl::kLookAxisX); }
  static float LookY() { return engine::CameraAxisInput::GetAxis(tmpl::kLookAxisY); }
};

TEST_F(CameraInputTest, DragTurnsTheCameraAxesOnlyInFramesTheFingerMoves) {
  TouchDragCameraInput& drag = MakeDrag();
  EXPECT_FLOAT_EQ(drag.m_sensitivity, 1.0f);
  EXPECT_EQ(engine::CameraAxisInput::current(), &drag);
  drag.m_sensitivity = 2.0f;

  input().PostPointerDown(0, {100.0f, 100.0f});
  Step();
  input().PostPointerMove(0, {110.0f, 97.0f});
  Step();
  // The finger moved by (10, -3) and the sensitivity is 2, hence (20, -6).
  EXPECT_FLOAT_EQ(LookX(), 20.0f);
  EXPECT_FLOAT_EQ(LookY(), -6.0f);
  // The finger held still: zero from the next frame on.
  Step();
  EXPECT_FLOAT_EQ(LookX(), 0.0f);
  EXPECT_FLOAT_EQ(LookY(), 0.0f);
  input().PostPointerMove(0, {115.0f, 97.0f});
  Step();
  // The delta runs from the last position, not from the press: (115 - 110) * 2 = 10, where the
  // press at 100 would give 30.
  EXPECT_FLOAT_EQ(LookX(), 10.0f);
  input().PostPointerUp(0, {115.0f, 97.0f});
  Step();
  EXPECT_FLOAT_EQ(LookX(), 0.0f);

  // Other axes are the engine's.
  input().PostKeyDown(engine::KeyCode::D);
  Step();
  EXPECT_FLOAT_EQ(engine::CameraAxisInput::GetAxis("Horizontal"), 1.0f);

  // Gone, it answers no more.
  runtime().Destroy(drag.gameObject());
  Step();
  EXPECT_EQ(engine::CameraAxisInput::current(), nullptr);
}

TEST_F(CameraInputTest, SensitivityFollowsTheSettingUntilItsComponentIsDestroyed) {
  frame::SaveStore::SetCameraSensitivity(0.3f);
  TouchDragCameraInput& drag = MakeDrag();
  CameraSensitivity* sensitivity = nullptr;
  Build([&] {
    sensitivity = &Create("Sensitivity").AddComponentWith<CameraSensitivity>([&](CameraSensitivity& s) {
      s.m_controller = engine::Ref<tmpl::TouchLookArea>(&drag);
    });
  });
  EXPECT_FLOAT_EQ(drag.m_sensitivity, 1.0f);  // applied at its start
  Step();
  EXPECT_FLOAT_EQ(drag.m_sensitivity, 0.3f);
  frame::GameSettings::SetCameraSensitivity(0.5f);
  // No step lies between the change and this check, so the setting must reach the component within
  // the call itself.
  EXPECT_FLOAT_EQ(drag.m_sensitivity, 0.5f);

  runtime().Destroy(sensitivity->gameObject());
  Step();
  // The setting no longer reaches it (nor the freed component).
  frame::GameSettings::SetCameraSensitivity(0.7f);
  EXPECT_FLOAT_EQ(drag.m_sensitivity, 0.5f);
  EXPECT_FLOAT_EQ(frame::SaveStore::GetCameraSensitivity(), 0.7f);
}

}  // namespace
}  // namespace gameplay::testing
