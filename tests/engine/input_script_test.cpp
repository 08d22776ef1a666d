#include <gtest/gtest.h>

#include <vector>

#include "engine/input/drag_area.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// Records, per frame, the frame count of what it saw.
class FrameLog : public Component {
 public:
  void Update() override {
    const auto frame = Time::frameCount();
    if (Input::GetMouseButtonDown(0)) pointerDown.push_back(frame);
    if (Input::GetMouseButtonUp(0)) pointerUp.push_back(frame);
    if (Input::GetKeyDown(KeyCode::Space)) keyDown.push_back(frame);
    if (Input::GetKeyUp(KeyCode::Space)) keyUp.push_back(frame);
    if (Input::GetMouseButton(0)) positions.push_back(Input::mousePosition());
  }
  std::vector<std::int64_t> pointerDown, pointerUp, keyDown, keyUp;
  std::vector<Vec2> positions;
};

class InputScriptTest : public testing::RuntimeFixture {
 protected:
  InputSystem& input() { return runtime().Service<InputSystem>(); }
  // Frames of 0.1 s make script times land on whole frames.
  void Frames(int n) { Step(n, 0.1f); }
};

TEST_F(InputScriptTest, ActionsStartInTheFrameThatReachesTheirTime) {
  auto& log = Create("Log").AddComponent<FrameLog>();
  Frames(1);  // frame 1
  InputScript script;
  script.Tap(0.3f, {100, 100}).Key(0.5f, KeyCode::Space, 0.2f);
  input().Play(script);
  Frames(10);  // frames 2..11; script time 0.1 in frame 2

  EXPECT_EQ(log.pointerDown, (std::vector<std::int64_t>{4}));
  EXPECT_EQ(log.pointerUp, (std::vector<std::int64_t>{5}));  // a tap lasts one frame
  EXPECT_EQ(log.keyDown, (std::vector<std::int64_t>{6}));
  EXPECT_EQ(log.keyUp, (std::vector<std::int64_t>{8}));  // held for 0.2 s
  EXPECT_FALSE(input().IsScriptPlaying());
}

TEST_F(InputScriptTest, KeyWithoutHoldTimeIsReleasedInTheNextFrame) {
  auto& log = Create("Log").AddComponent<FrameLog>();
  InputScript script;
  script.Key(0.0f, KeyCode::Space);
  input().Play(script);
  Frames(3);
  EXPECT_EQ(log.keyDown, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(log.keyUp, (std::vector<std::int64_t>{2}));
}

TEST_F(InputScriptTest, DragMovesEvenlyAndLiftsAfterArriving) {
  auto& log = Create("Log").AddComponent<FrameLog>();
  InputScript script;
  script.Drag(0.1f, {0, 0}, {400, 0}, 0.4f);
  input().Play(script);
  Frames(7);
  // Down in frame 1 at the start; each frame 0.1 s (100 px) further.
  EXPECT_EQ(log.pointerDown, (std::vector<std::int64_t>{1}));
  ASSERT_EQ(log.positions.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(log.positions[i].x, 100.0f * static_cast<float>(i), 1e-3f) << i;
  }
  EXPECT_EQ(log.pointerUp, (std::vector<std::int64_t>{6}));
}

TEST_F(InputScriptTest, ScriptedDragTurnsADragArea) {
  auto& area = Create("Look").AddComponent<DragArea>();
  area.SetArea({{0, 0}, {1000, 1000}});
  InputScript script;
  script.Drag(0.0f, {100, 100}, {300, 100}, 0.2f);
  input().Play(script);
  std::vector<float> deltas;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    deltas.push_back(area.frameDelta().x);
  }
  // The first frame comes 0.1 s into the drag: the finger lands and is
  // already half way; the frame after it arrives it is lifted.
  EXPECT_EQ(deltas, (std::vector<float>{100, 100, 0, 0}));
  EXPECT_FALSE(area.isDragging());
}

TEST_F(InputScriptTest, JoystickPushHoldsTheStickForItsDuration) {
  auto& stick = Create("Stick").AddComponent<OnScreenJoystick>();
  stick.SetCenter({300, 300});
  stick.SetRadius(120);
  InputScript script;
  script.JoystickPush(0.2f, {0, 2}, 0.3f).Tap(0.2f, {1500, 800});  // a tap alongside
  input().Play(script);

  std::vector<float> vertical;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    vertical.push_back(stick.Vertical());
  }
  // Pushed fully (the length is clamped to 1) in frames 2, 3 and 4; let go at 0.5 s.
  EXPECT_EQ(vertical, (std::vector<float>{0, 1, 1, 1, 0, 0}));
}

TEST_F(InputScriptTest, JoystickPushWithoutAJoystickIsSkippedWithAWarning) {
  InputScript script;
  script.JoystickPush(0.0f, {1, 0}, 1.0f, "Missing");
  input().Play(script);
  Frames(2);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "Missing"));
  EXPECT_FALSE(input().IsScriptPlaying());
}

TEST_F(InputScriptTest, StoppingAScriptLiftsWhatItHolds) {
  InputScript script;
  script.Key(0.0f, KeyCode::W, 10.0f).Drag(0.0f, {0, 0}, {100, 0}, 10.0f, 3);
  input().Play(script);
  Frames(2);
  ASSERT_TRUE(input().GetKey(KeyCode::W));
  ASSERT_NE(input().FindTouch(3), nullptr);
  input().StopScripts();
  Frames(2);
  EXPECT_FALSE(input().GetKey(KeyCode::W));
  EXPECT_EQ(input().FindTouch(3), nullptr);
}

}  // namespace
}  // namespace engine
