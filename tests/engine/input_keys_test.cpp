#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// What game code sees of the space key and the move axes in each Update.
class KeyWatcher : public Component {
 public:
  struct Frame {
    bool down, held, up;
    float horizontal, vertical;
  };
  void Update() override {
    frames.push_back({Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                      Input::GetKeyUp(KeyCode::Space), Input::GetAxisRaw("Horizontal"),
                      Input::GetAxisRaw("Vertical")});
  }
  std::vector<Frame> frames;
};

class InputKeysTest : public testing::RuntimeFixture {
 protected:
  InputSystem& input() { return runtime().Service<InputSystem>(); }
  KeyWatcher& Watch() { return Create("Watcher").AddComponent<KeyWatcher>(); }
};

TEST_F(InputKeysTest, KeyIsPressedHeldAndReleasedInExactlyTheRightFrames) {
  KeyWatcher& w = Watch();
  Step();
  input().PostKeyDown(KeyCode::Space);
  Step();  // pressed
  Step();  // held
  input().PostKeyUp(KeyCode::Space);
  Step();  // released
  Step();  // nothing

  ASSERT_EQ(w.frames.size(), 5u);
  const bool expected[5][3] = {{false, false, false},
                               {true, true, false},
                               {false, true, false},
                               {false, false, true},
                               {false, false, false}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(w.frames[i].down, expected[i][0]) << "frame " << i;
    EXPECT_EQ(w.frames[i].held, expected[i][1]) << "frame " << i;
    EXPECT_EQ(w.frames[i].up, expected[i][2]) << "frame " << i;
  }
}

TEST_F(InputKeysTest, PressAndReleaseBetweenTwoFramesAreBothSeenOnce) {
  KeyWatcher& w = Watch();
  input().PostKeyDown(KeyCode::Space);
  input().PostKeyUp(KeyCode::Space);
  Step(2);
  ASSERT_EQ(w.frames.size(), 2u);
  EXPECT_TRUE(w.frames[0].down);
  EXPECT_TRUE(w.frames[0].up);
  EXPECT_FALSE(w.frames[0].held);
  EXPECT_FALSE(w.frames[1].down || w.frames[1].up || w.frames[1].held);
}

TEST_F(InputKeysTest, RepeatedKeyDownWhileHeldIsNotANewPress) {
  KeyWatcher& w = Watch();
  input().PostKeyDown(KeyCode::Space);
  Step();
  input().PostKeyDown(KeyCode::Space);  // the window's auto-repeat
  Step();
  ASSERT_EQ(w.frames.size(), 2u);
  EXPECT_TRUE(w.frames[0].down);
  EXPECT_FALSE(w.frames[1].down);
  EXPECT_TRUE(w.frames[1].held);
}

TEST_F(InputKeysTest, MoveAxesCombineArrowsAndLetters) {
  struct Case {
    std::vector<KeyCode> keys;
    float horizontal, vertical;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::D, KeyCode::LeftArrow}, 0, 0},  // opposite keys cancel
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow, KeyCode::S}, 0, -1},  // two keys of one side still give 1
      {{KeyCode::UpArrow, KeyCode::D}, 1, 1},
  };
  KeyWatcher& w = Watch();
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) input().PostKeyDown(k);
    Step();
    EXPECT_EQ(w.frames.back().horizontal, c.horizontal);
    EXPECT_EQ(w.frames.back().vertical, c.vertical);
    for (KeyCode k : c.keys) input().PostKeyUp(k);
    Step();
  }
}

TEST_F(InputKeysTest, UnknownAxisReadsZeroAndWarnsOnce) {
  Watch();
  EXPECT_EQ(input().GetAxisRaw("Jump Axis"), 0.0f);
  EXPECT_EQ(input().GetAxisRaw("Jump Axis"), 0.0f);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "Jump Axis"), 1);
}

TEST_F(InputKeysTest, PointerPhasesAndDeltasFollowTheFinger) {
  Step();
  input().PostPointerDown(3, {100, 100});
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);

  input().PostPointerMove(3, {110, 100});
  input().PostPointerMove(3, {130, 95});
  Step();
  const Touch* t = input().FindTouch(3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  EXPECT_EQ(t->deltaPosition, Vec2(30, -5));  // both moves of the frame

  Step();
  EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Stationary);
  EXPECT_EQ(input().FindTouch(3)->deltaPosition, Vec2(0, 0));

  input().PostPointerUp(3, {130, 95});
  Step();
  EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputKeysTest, PointerZeroActsAsTheMouse) {
  Step();
  input().PostPointerMove(0, {50, 50});  // hovering
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(50, 50));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 50 * InputSystem::kMouseAxisPerPixel);

  input().PostPointerDown(0, {400, 300});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);  // landing elsewhere is no movement
  EXPECT_FALSE(Input::GetMouseButton(1));

  input().PostPointerMove(0, {420, 290});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 20 * InputSystem::kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -10 * InputSystem::kMouseAxisPerPixel);

  input().PostPointerUp(0, {420, 290});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputKeysTest, PauseReleasesHeldKeysAndFingers) {
  input().PostKeyDown(KeyCode::W);
  input().PostPointerDown(1, {10, 10});
  Step();
  ASSERT_TRUE(input().GetKey(KeyCode::W));

  Application::SetPaused(true);
  Step();
  Application::SetPaused(false);
  Step();
  EXPECT_FALSE(input().GetKey(KeyCode::W));
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputKeysTest, WithoutARuntimeNothingIsPressed) {
  runtime_.reset();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
