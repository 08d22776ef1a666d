/*
 * Feeds hand-made window events through a WindowInput bridge and checks what the engine then
 * reports as keys, axes, touches, pointer position, joystick deflection, screen size and quit
 * requests. Input tests work in rounds: Apply hands a batch of events to the InputSystem, Step
 * runs a frame, and the queries read that frame's state. Held keys and fingers carry over from one
 * round to the next, so the order of rounds within a test matters. Resize and quit show their
 * effect right after Apply, without a Step.
 */
#include "engine/window/window_input.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {
namespace {

TEST(WindowInputKeysTest, SdlKeysMapToEngineKeys) {
  // Both Enter keys map to Return, and keys without an engine counterpart, such as F13 and Caps
  // Lock, give None instead of a neighbouring code.
  const std::pair<std::int32_t, KeyCode> cases[] = {
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},
      {SDLK_F1, KeyCode::F1},
      {SDLK_F12, KeyCode::F12},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_F13, KeyCode::None},
      {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const auto& [sdl, key] : cases) EXPECT_EQ(KeyFromSdl(sdl), key) << sdl;
}

class WindowInputTest : public RuntimeFixture {
 protected:
  // The screen size is static and the resize test leaves it at 540 by 960, so it is put back
  // before the next test reads it.
  void TearDown() override {
    Screen::ResetToDefault();
    RuntimeFixture::TearDown();
  }
  InputSystem& input() { return runtime().Service<InputSystem>(); }
  static WindowEvent Key(WindowEventKind kind, std::int32_t key, bool repeat = false) {
    WindowEvent e;
    e.kind = kind;
    e.key = key;
    e.repeat = repeat;
    return e;
  }
  // The tests use id -1 for the mouse hovering with no button held, and ids from 0 up for pointers
  // that press. Held is passed separately from the kind because a move can be either a hover or a
  // drag.
  static WindowEvent Pointer(WindowEventKind kind, int id, Vec2 p, bool held) {
    WindowEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = p;
    e.held = held;
    return e;
  }
  WindowInput bridge_;
};

TEST_F(WindowInputTest, KeysReachKeysAndAxesAndRepeatsAreDropped) {
  bridge_.Apply({Key(WindowEventKind::KeyDown, SDLK_d), Key(WindowEventKind::KeyDown, SDLK_UP)},
                input());
  Step();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::D));
  EXPECT_FLOAT_EQ(input().GetAxisRaw(kAxisHorizontal), 1.0f);
  EXPECT_FLOAT_EQ(input().GetAxisRaw(kAxisVertical), 1.0f);
  // D was never released, so this Step ends the earlier press's key-down frame while the key
  // itself stays held.
  bridge_.Apply({Key(WindowEventKind::KeyDown, SDLK_d, true)}, input());
  Step();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::D)) << "an auto-repeat is no new press";
  EXPECT_TRUE(input().GetKey(KeyCode::D));
  bridge_.Apply({Key(WindowEventKind::KeyUp, SDLK_d)}, input());
  Step();
  EXPECT_TRUE(input().GetKeyUp(KeyCode::D));
  // The up arrow is still down here; releasing D brings back just the horizontal axis.
  EXPECT_FLOAT_EQ(input().GetAxisRaw(kAxisHorizontal), 0.0f);
}

TEST_F(WindowInputTest, PointersBecomeTouchesAndHoverMovesOnlyAFreeMouse) {
  bridge_.Apply({Pointer(WindowEventKind::PointerMove, -1, {10, 10}, false)}, input());
  Step();
  EXPECT_EQ(input().pointerPosition(), Vec2(10, 10));
  EXPECT_EQ(input().touchCount(), 0);

  bridge_.Apply({Pointer(WindowEventKind::PointerDown, 0, {100, 200}, true),
                 Pointer(WindowEventKind::PointerDown, 1, {300, 400}, true)},
                input());
  Step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_TRUE(input().pointerDownThisFrame());
  // A hovering mouse does not move a finger that is down.
  bridge_.Apply({Pointer(WindowEventKind::PointerMove, -1, {5, 5}, false),
                 Pointer(WindowEventKind::PointerMove, 1, {310, 400}, true)},
                input());
  Step();
  // The position stays with finger 0 at (100, 200): neither the hover at (5, 5) nor finger 1's
  // move to (310, 400) takes it over.
  EXPECT_EQ(input().pointerPosition(), Vec2(100, 200));
  ASSERT_NE(input().FindTouch(1), nullptr);
  EXPECT_EQ(input().FindTouch(1)->position, Vec2(310, 400));
  // A cancel carries no position and still ends its touch. The release is read after the first
  // Step, and the touch list is checked for being empty after a second one.
  bridge_.Apply({Pointer(WindowEventKind::PointerUp, 0, {100, 200}, false),
                 Pointer(WindowEventKind::PointerCancel, 1, {}, false)},
                input());
  Step();
  EXPECT_TRUE(input().pointerUpThisFrame());
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  bridge_.Apply({Pointer(WindowEventKind::PointerMove, -1, {50, 60}, false)}, input());
  Step();
  EXPECT_EQ(input().pointerPosition(), Vec2(50, 60)) << "the mouse hovers again once all are up";
}

TEST_F(WindowInputTest, DraggingOnTheJoystickPushesIt) {
  OnScreenJoystick& stick = Create("Stick").AddComponent<OnScreenJoystick>();
  stick.SetCenter({200, 200});
  stick.SetRadius(100);
  // Pressing exactly on the centre takes hold of the stick without deflecting it. The move to x =
  // 250 is then 50 points out of a radius of 100, which gives 0.5.
  bridge_.Apply({Pointer(WindowEventKind::PointerDown, 0, {200, 200}, true)}, input());
  Step();
  EXPECT_TRUE(stick.isHeld());
  bridge_.Apply({Pointer(WindowEventKind::PointerMove, 0, {250, 200}, true)}, input());
  Step();
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);
  bridge_.Apply({Pointer(WindowEventKind::PointerUp, 0, {250, 200}, false)}, input());
  Step();
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST_F(WindowInputTest, ResizingSetsTheScreenAndClosingAsksToQuit) {
  WindowEvent resized;
  resized.kind = WindowEventKind::Resized;
  resized.width = 540;
  resized.height = 960;
  WindowEvent quit;
  quit.kind = WindowEventKind::Quit;
  bridge_.Apply({resized}, input());
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_FALSE(Application::QuitRequested());
  bridge_.Apply({quit}, input());
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace engine::testing
