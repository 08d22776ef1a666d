/*
 * Drives the joystick, hold button and drag area and checks the state and callbacks they expose.
 * Most tests post pointer events, each carrying a finger id, to the input system and then call
 * Step, which hands them to the widgets; the first two call the joystick's drag methods directly.
 * A finger belongs to the widget it lands on until it is lifted or the widget lets go of it. A
 * widget that is reset or switched off drops its hold at once, without waiting for a Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/drag_area.h"
#include "engine/input/hold_button.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class InputWidgetsTest : public testing::RuntimeFixture {
 protected:
  InputSystem& input() { return runtime().Service<InputSystem>(); }

  // The stick covers a circle of radius 100 around (200, 200), so an offset of 60 from the centre
  // reads as 0.6. The dead zone is a fraction of that radius.
  OnScreenJoystick& MakeJoystick(bool snapX = false, bool snapY = false, float deadZone = 0.0f) {
    auto& stick = Create("Joystick").AddComponent<OnScreenJoystick>();
    stick.SetCenter({200, 200});
    stick.SetRadius(100);
    stick.SetSnap(snapX, snapY);
    stick.SetDeadZone(deadZone);
    return stick;
  }
};

// A push at `degrees` (0 = right, 90 = up) with length `length`.
Vec2 Push(float degrees, float length) {
  const float r = degrees * kDeg2Rad;
  return Vec2(std::cos(r), std::sin(r)) * length;
}

TEST_F(InputWidgetsTest, JoystickSnappingPerAxis) {
  struct Case {
    bool snapX, snapY;
    float degrees;
    float horizontal, vertical;
  };
  // Expected values for an axis that does not snap: it keeps the plain cosine or sine of the push.
  const float c10 = std::cos(10 * kDeg2Rad), s10 = std::sin(10 * kDeg2Rad);
  const float c45 = std::cos(45 * kDeg2Rad);
  // With both axes snapped the circle falls into eight sectors of 45 degrees, each reaching 22.5
  // degrees to either side of its direction. That is why 22 still reads as straight right while 23
  // already reads as the diagonal.
  const std::vector<Case> cases = {
      {false, false, 10, c10, s10},                   // no snapping: the raw push
      {true, true, 10, 1, 0},                         // close to right: straight right
      {true, true, 45, 1, 1},                         // diagonal: both axes
      {true, true, 100, 0, 1},                        // close to up
      {true, true, 200, -1, 0},                       // close to left
      {true, false, 45, 1, c45},                      // only x snaps
      {false, true, 30, std::cos(30 * kDeg2Rad), 1},  // only y snaps (30 deg is past 22.5)
      {true, true, 22, 1, 0},                         // just inside the right sector
      {true, true, 23, 1, 1},                         // just inside the diagonal sector
  };
  OnScreenJoystick& stick = MakeJoystick();
  for (const Case& c : cases) {
    // One stick serves all the cases, so its snapping is set before each push and EndDrag closes
    // the push before the next begins.
    stick.SetSnap(c.snapX, c.snapY);
    stick.BeginDrag(stick.center() + Push(c.degrees, 100));  // a full push
    EXPECT_NEAR(stick.Horizontal(), c.horizontal, 1e-5f) << c.degrees << " degrees";
    EXPECT_NEAR(stick.Vertical(), c.vertical, 1e-5f) << c.degrees << " degrees";
    stick.EndDrag();
  }
}

TEST_F(InputWidgetsTest, JoystickClampsTheHandleAndHonoursTheDeadZone) {
  OnScreenJoystick& stick = MakeJoystick(false, false, 0.2f);
  // A finger 300 away gives an input of 1, not 3, and the handle stops at the rim, 100 from the
  // centre.
  stick.BeginDrag({200 + 300, 200});  // three radii out
  EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
  EXPECT_EQ(stick.handleOffset(), Vec2(100, 0));

  stick.Drag({200 + 15, 200});  // 0.15 of the radius: inside the dead zone
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  // The raw input keeps the 0.15 that the dead zone hides from Horizontal.
  EXPECT_FLOAT_EQ(stick.rawInput().x, 0.15f);

  // Past the dead zone the value is not rescaled: 50 of 100 reads as 0.5, not as a share of the
  // remaining 0.8.
  stick.Drag({200, 200 - 50});
  EXPECT_FLOAT_EQ(stick.Vertical(), -0.5f);
}

TEST_F(InputWidgetsTest, JoystickResetCentresAndLetsGo) {
  OnScreenJoystick& stick = MakeJoystick();
  input().PostPointerDown(1, {200, 200});
  input().PostPointerMove(1, {260, 200});
  Step();
  ASSERT_TRUE(stick.isHeld());
  ASSERT_FLOAT_EQ(stick.Horizontal(), 0.6f);

  stick.Reset();
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(stick.Direction(), Vec2(0, 0));
  EXPECT_EQ(stick.handleOffset(), Vec2(0, 0));
  // The finger that held it no longer moves it.
  input().PostPointerMove(1, {300, 200});
  Step();
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST_F(InputWidgetsTest, JoystickFollowsOnlyAFingerThatLandedOnIt) {
  OnScreenJoystick& stick = MakeJoystick();
  input().PostPointerDown(0, {900, 500});  // elsewhere on the screen
  // Finger 0 is now 10 from the centre, well within the stick, but it landed far outside, so the
  // stick must ignore it.
  input().PostPointerMove(0, {210, 200});  // and slides over the stick
  Step();
  EXPECT_FALSE(stick.isHeld());

  input().PostPointerDown(2, {190, 200});
  Step();
  EXPECT_TRUE(stick.isHeld());
  // 80 above the centre is 0.8 of the radius.
  input().PostPointerMove(2, {200, 280});
  Step();
  EXPECT_FLOAT_EQ(stick.Vertical(), 0.8f);
  input().PostPointerUp(2, {200, 280});
  Step();
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(stick.Vertical(), 0.0f);
}

TEST_F(InputWidgetsTest, DisablingAHeldJoystickResetsIt) {
  OnScreenJoystick& stick = MakeJoystick();
  input().PostPointerDown(1, {250, 200});
  Step();
  ASSERT_GT(stick.Horizontal(), 0.0f);
  // Deactivating the object resets the stick within this call, as no Step comes before the check.
  stick.gameObject().SetActive(false);
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  stick.gameObject().SetActive(true);
  // Finger 1 was never lifted, yet switching the stick back on does not give it its old hold back.
  input().PostPointerMove(1, {290, 200});
  Step();
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST_F(InputWidgetsTest, HoldButtonRaisesDownAndUpOncePerPress) {
  auto& button = Create("Crouch").AddComponent<HoldButton>();
  // The area is a corner and a size: x from 1600 to 1800 and y from 100 to 300.
  button.SetArea({{1600, 100}, {200, 200}});
  std::vector<std::string> events;
  auto down = button.onDown.Connect([&] { events.push_back("down"); });
  auto up = button.onUp.Connect([&] { events.push_back("up"); });

  input().PostPointerDown(4, {1700, 200});
  Step();
  EXPECT_TRUE(button.isHeld());
  input().PostPointerMove(4, {1000, 200});  // sliding off keeps it held
  Step();
  EXPECT_TRUE(button.isHeld());
  // Finger 5 lands inside the area, but finger 4 holds the button, so neither its press nor its
  // release raises an event.
  input().PostPointerDown(5, {1650, 150});  // a second finger changes nothing
  Step();
  input().PostPointerUp(5, {1650, 150});
  Step();
  EXPECT_TRUE(button.isHeld());
  input().PostPointerUp(4, {1000, 200});
  Step();
  EXPECT_FALSE(button.isHeld());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputWidgetsTest, HoldButtonSwitchedOffWhileHeldReportsUp) {
  auto& button = Create("Jetpack").AddComponent<HoldButton>();
  button.SetArea({{0, 0}, {100, 100}});
  int ups = 0;
  auto up = button.onUp.Connect([&] { ++ups; });
  input().PostPointerDown(1, {50, 50});
  Step();
  // Switching the button off raises onUp inside this call. The real release afterwards must not
  // raise it again, so the count stays at 1.
  button.SetEnabled(false);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(button.isHeld());
  input().PostPointerUp(1, {50, 50});
  Step();
  EXPECT_EQ(ups, 1);
}

// Keeps begin and end in one list and the movements in another, so tests can compare each list as
// a whole.
class RecordingDragArea : public DragArea {
 public:
  void OnBeginDrag() override { log.push_back("begin"); }
  void OnDrag(Vec2 delta) override { deltas.push_back(delta); }
  void OnEndDrag() override { log.push_back("end"); }
  std::vector<std::string> log;
  std::vector<Vec2> deltas;
};

TEST_F(InputWidgetsTest, DragAreaGivesOneDeltaPerFrameOfMovement) {
  auto& area = Create("Look").AddComponent<RecordingDragArea>();
  area.SetArea({{960, 0}, {960, 1080}});

  input().PostPointerDown(1, {1200, 500});
  Step();
  EXPECT_TRUE(area.log.empty());  // no movement yet, no drag
  input().PostPointerMove(1, {1210, 500});
  // Two moves in one frame are merged: from (1200, 500) by way of (1210, 500) to (1225, 504) makes
  // (25, 4).
  input().PostPointerMove(1, {1225, 504});
  Step();
  EXPECT_EQ(area.frameDelta(), Vec2(25, 4));
  Step();  // held still
  EXPECT_EQ(area.frameDelta(), Vec2(0, 0));
  input().PostPointerMove(1, {1220, 504});
  // The release comes in the same frame as the last move. That move of -5 must still reach OnDrag,
  // while the frame held still before it adds no entry.
  input().PostPointerUp(1, {1220, 504});
  Step();

  EXPECT_EQ(area.log, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(area.deltas, (std::vector<Vec2>{{25, 4}, {-5, 0}}));
  EXPECT_FALSE(area.isDragging());
}

TEST_F(InputWidgetsTest, OverlappingWidgetsGoToTheHigherSortingOrder) {
  auto& area = Create("Look").AddComponent<RecordingDragArea>();
  area.SetArea({{0, 0}, {1920, 1080}});
  area.SetSortingOrder(0);
  OnScreenJoystick& stick = MakeJoystick();
  stick.SetSortingOrder(10);

  input().PostPointerDown(1, {210, 200});  // on both: the stick takes it
  input().PostPointerMove(1, {250, 200});
  input().PostPointerDown(2, {1500, 600});  // on the area only
  input().PostPointerMove(2, {1510, 600});
  Step();
  EXPECT_TRUE(stick.isHeld());
  // Only finger 2's movement counts here. Had finger 1 reached the area too, its 40 would have
  // been added.
  EXPECT_EQ(area.frameDelta(), Vec2(10, 0));
}

}  // namespace
}  // namespace engine
