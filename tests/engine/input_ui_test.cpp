#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

// Fingers reach the UI canvas unless a screen widget takes them.
class InputUiTest : public testing::UiFixture {
 protected:
  InputSystem& input() { return runtime().Service<InputSystem>(); }
};

TEST_F(InputUiTest, ScriptedTapClicksAUiButton) {
  Canvas& canvas = MakeCanvas();
  Button& play = MakeButton("Play", canvas, {0, 0}, {200, 100});
  int clicks = 0;
  auto connection = play.onClick().Connect([&] { ++clicks; });
  InputScript script;
  script.Tap(0.0f, At({0, 0}));
  input().Play(script);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputUiTest, APopupOverAWidgetTakesTheFinger) {
  Canvas& canvas = MakeCanvas();
  auto& stick = Create("Joystick").AddComponent<OnScreenJoystick>();
  stick.SetCenter(At({0, 0}));
  stick.SetRadius(100);

  input().PostPointerDown(1, At({20, 0}));
  Step();
  EXPECT_TRUE(stick.isHeld());  // nothing of the UI there
  input().PostPointerUp(1, At({20, 0}));
  Step();

  std::vector<std::string> log;
  Image& popup = MakeImage("Popup", canvas, {0, 0}, {400, 400});
  popup.gameObject().AddComponent<testing::EventRecorder>().log = &log;
  input().PostPointerDown(2, At({20, 0}));
  input().PostPointerUp(2, At({20, 0}));
  Step();
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(log, (std::vector<std::string>{"Popup:enter", "Popup:down", "Popup:up", "Popup:click",
                                           "Popup:exit"}));
}

TEST_F(InputUiTest, AWidgetDrawnOnTheCanvasTakesFingersOnItsGraphic) {
  Canvas& canvas = MakeCanvas();
  Image& base = MakeImage("JoystickBase", canvas, {-200, -400}, {200, 200});
  MakeImage("Handle", base, {0, 0}, {80, 80});
  auto& stick = base.gameObject().AddComponent<OnScreenJoystick>();
  stick.SetCenter(At({-200, -400}));
  stick.SetRadius(100);

  input().PostPointerDown(1, At({-200, -400}));  // on the handle, a child of the stick
  input().PostPointerMove(1, At({-150, -400}));
  Step();
  EXPECT_TRUE(stick.isHeld());
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  EXPECT_FALSE(events().IsPointerDown(1));
}

}  // namespace
}  // namespace engine
