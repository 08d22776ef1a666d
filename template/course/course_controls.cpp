/*
 * Builds the on-screen controls and connects them to the player's brain. Small view components run
 * each frame to copy the drawn images' screen rectangles into the joystick and button widgets, so
 * input lands where the image is. Button events and the replacement keys end in the same brain
 * handlers, which write the input holder.
 */
#include "template/course/course_controls.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "frame/popup/ui_build.h"

namespace tmpl {
namespace {

using engine::Vec2;

// The rectangle a drawn control covers on the screen.
engine::ScreenRect ScreenRectOf(const engine::RectTransform& rect) {
  // Takes the smallest and largest x and y of the four projected corners, which gives an upright
  // box even when the image is rotated.
  std::array<engine::Vec3, 4> corners{};
  rect.GetWorldCorners(corners);
  Vec2 lo(0.0f);
  Vec2 hi(0.0f);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 p = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[i]);
    // The first corner seeds both limits. Starting from zero would stretch the box to the screen
    // origin: corners from 100 to 300 would give 0 to 300.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return {lo, hi - lo};
}

const engine::Color kButtonColor{0.15f, 0.15f, 0.2f, 0.7f};
const engine::Color kStickBaseColor{0.15f, 0.15f, 0.2f, 0.45f};
const engine::Color kStickHandleColor{0.9f, 0.9f, 0.95f, 0.85f};
const engine::Color kPanelColor{1.0f, 1.0f, 1.0f, 0.06f};

// Positions are relative to the bottom right corner of the canvas, so a negative x moves the
// button inwards. The label fills the whole button.
engine::HoldButton& Button(engine::Transform& canvas, const char* name, const char* label,
                           Vec2 pos, Vec2 size) {
  engine::Image& image = frame::UiBuild::Image(name, canvas, {1.0f, 0.0f}, pos, size, "",
                                               kButtonColor);
  engine::GameObject& go = image.gameObject();
  frame::UiBuild::Label("Label", go.transform(), frame::UiBuild::kCentre, {0.0f, 0.0f}, size,
                        label, 34.0f);
  auto& button = go.AddComponent<engine::HoldButton>();
  button.SetSortingOrder(10);
  go.AddComponent<HoldButtonView>().button = engine::Ref<engine::HoldButton>(&button);
  return button;
}

}  // namespace

void JoystickView::Update() {
  engine::OnScreenJoystick* stick = joystick.Get();
  engine::RectTransform* b = base.Get();
  if (!stick || !b) return;
  const engine::ScreenRect area = ScreenRectOf(*b);
  stick->SetCenter(area.center());
  // Half the shorter side, so a base drawn 360 by 300 pixels gets a radius of 150. The floor of 1
  // keeps the radius above zero while the rectangle is still empty.
  stick->SetRadius(std::max(1.0f, std::min(area.size.x, area.size.y) * 0.5f));
  if (engine::RectTransform* h = handle.Get()) {
    // Works in the base's own units, not in screen pixels: with a 240-unit base, a full push to
    // the right moves the handle 120 units, to the edge of the base.
    h->SetAnchoredPosition(stick->rawInput() * (b->sizeDelta() * 0.5f));
  }
}

// Down and up are separate checks, so a key pressed and released between two frames can still pass
// through both handlers, press first.
void CourseKeys::Update() {
  PlayerInputBrain* b = brain.Get();
  if (!b) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::C)) b->PressCrouch();
  if (engine::Input::GetKeyUp(engine::KeyCode::C)) b->ReleaseCrouch();
  if (engine::Input::GetKeyDown(engine::KeyCode::J)) b->OnJetpackButtonDown();
  if (engine::Input::GetKeyUp(engine::KeyCode::J)) b->OnJetpackButtonUp();
}

// Recomputed every frame because the image's rectangle changes when the window is resized.
void HoldButtonView::Update() {
  engine::HoldButton* b = button.Get();
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (b && rect) b->SetArea(ScreenRectOf(*rect));
}

void HoldButtonView::OnPointerDown(engine::PointerEventData&) {
  if (engine::HoldButton* b = button.Get()) b->Press();
}

void HoldButtonView::OnPointerUp(engine::PointerEventData&) {
  if (engine::HoldButton* b = button.Get()) b->Release();
}

// Creates the widgets first and subscribes the brain's handlers last. The returned pointers refer
// to components owned by their game objects, so they must not be deleted or used after those
// objects are gone.
CourseControls BuildCourseControls(engine::Runtime& runtime, PlayerInputBrain& brain) {
  CourseControls controls;
  engine::Canvas& canvas = frame::UiBuild::Canvas("Controls", nullptr, 5);
  engine::Transform& root = canvas.transform();

  // The look area first, so that everything else is drawn over it.
  engine::Image& lookPanel = frame::UiBuild::Image("LookArea", root, {0.75f, 0.5f}, {0.0f, 0.0f},
                                                   {360.0f, 1280.0f}, "", kPanelColor);
  // The panel is only a picture; as a raycast target it would catch pointers meant for the look
  // area.
  lookPanel.SetRaycastTarget(false);
  controls.look = &runtime.CreateGameObject("Look").AddComponent<TouchLookArea>();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // The right half in screen pixels: a 1080-pixel width gives an area starting at x 540 and 540
  // wide.
  controls.look->SetArea({{width * 0.5f, 0.0f}, {width * 0.5f, height}});
  controls.look->LockedY = true;

  engine::Image& gearBar = frame::UiBuild::Image("GearBar", root, frame::UiBuild::kTop,
                                                 {0.0f, -70.0f}, {640.0f, 90.0f}, "", kPanelColor);
  gearBar.SetRaycastTarget(false);

  engine::Image& base = frame::UiBuild::Image("Joystick", root, {0.0f, 0.0f}, {190.0f, 230.0f},
                                              {240.0f, 240.0f}, "", kStickBaseColor);
  engine::Image& handle = frame::UiBuild::Image("Handle", base.transform(), frame::UiBuild::kCentre,
                                                {0.0f, 0.0f}, {100.0f, 100.0f}, "",
                                                kStickHandleColor);
  // The handle lies over the base, so without this a finger landing on it would hit the handle
  // instead of the image that carries the joystick.
  handle.SetRaycastTarget(false);
  controls.joystick = &base.gameObject().AddComponent<engine::OnScreenJoystick>();
  controls.joystick->SetSortingOrder(10);
  // The view's Start runs Update at once, which does nothing without the joystick and base
  // references set here.
  base.gameObject().AddComponentWith<JoystickView>([&](JoystickView& v) {
    v.joystick = engine::Ref<engine::OnScreenJoystick>(controls.joystick);
    v.base = engine::Ref<engine::RectTransform>(base.gameObject().GetComponent<engine::RectTransform>());
    v.handle =
        engine::Ref<engine::RectTransform>(handle.gameObject().GetComponent<engine::RectTransform>());
  });
  brain.m_joystick = engine::Ref<engine::OnScreenJoystick>(controls.joystick);

  controls.jump = &Button(root, "JumpButton", "Jump", {-150.0f, 210.0f}, {190.0f, 190.0f});
  controls.crouch = &Button(root, "CrouchButton", "Crouch", {-150.0f, 560.0f}, {190.0f, 110.0f});
  controls.jetpack = &Button(root, "JetpackButton", "Jetpack", {-150.0f, 420.0f}, {190.0f, 110.0f});

  // The handlers capture this reference instead of a raw pointer and test it on each call, so a
  // button that outlives the brain does nothing.
  const engine::Ref<PlayerInputBrain> b(&brain);
  // Jump needs no release handler: the press is a one-shot request, whereas crouch and jetpack are
  // held and must be told when the button comes up.
  controls.jump->onDown.Subscribe([b] {
    if (b) b->GetInputMobile();
  });
  controls.crouch->onDown.Subscribe([b] {
    if (b) b->PressCrouch();
  });
  controls.crouch->onUp.Subscribe([b] {
    if (b) b->ReleaseCrouch();
  });
  controls.jetpack->onDown.Subscribe([b] {
    if (b) b->OnJetpackButtonDown();
  });
  controls.jetpack->onUp.Subscribe([b] {
    if (b) b->OnJetpackButtonUp();
  });
  return controls;
}

}  // namespace tmpl
