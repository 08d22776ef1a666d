#pragma once
// The test course's on-screen controls, drawn on a canvas: the joystick
// (bottom left; its handle follows the finger), the Jump, Crouch and Jetpack
// buttons (bottom right), the look area (the right half of the screen,
// drawn as a faint panel) and the frame of the gear bar (top; the course has
// no gears). Each control is an input widget on its drawn image: a mouse or
// a finger landing on the image goes to the widget, and a tap through the
// UI's event system (a UI driver, a script) reaches the buttons too. The
// widgets' screen areas follow the images every frame, so they stay where
// they are drawn whatever the window's size.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/hold_button.h"
#include "engine/input/on_screen_joystick.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "template/character/character_brain.h"
#include "template/character/touch_look_area.h"

namespace tmpl {

// Keeps the joystick centred on its drawn base, with the base's radius, and
// moves the drawn handle to the stick's offset.
class JoystickView : public engine::Component {
 public:
  static constexpr int kExecutionOrder = -200;
  void Start() override { Update(); }
  void Update() override;

  engine::Ref<engine::OnScreenJoystick> joystick;
  engine::Ref<engine::RectTransform> base;
  engine::Ref<engine::RectTransform> handle;
};

// A hold button on its drawn image: the image's screen rectangle is the
// button's area, and a press and release through the UI's event system
// press and release the button.
class HoldButtonView : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
 public:
  static constexpr int kExecutionOrder = -200;
  void Start() override { Update(); }
  void Update() override;
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerClick(engine::PointerEventData&) override {}

  engine::Ref<engine::HoldButton> button;
};

// Keys in place of the on-screen crouch and jetpack buttons: C crouches,
// J holds the jetpack.
class CourseKeys : public engine::Component {
 public:
  void Update() override;
  engine::Ref<PlayerInputBrain> brain;
};

struct CourseControls {
  engine::OnScreenJoystick* joystick = nullptr;
  engine::HoldButton* jump = nullptr;
  engine::HoldButton* crouch = nullptr;
  engine::HoldButton* jetpack = nullptr;
  TouchLookArea* look = nullptr;
};

// Builds the controls for the player's brain (inside a Runtime::Build).
CourseControls BuildCourseControls(engine::Runtime& runtime, PlayerInputBrain& brain);

}  // namespace tmpl
