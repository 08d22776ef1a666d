/*
 * Fills a character's input holder from a reference object's orientation and, for the player, from
 * axes, a joystick and button handlers. The move vector is rebuilt on each update, while the
 * button handlers set flags that stay as they are until something else changes them.
 */
#include "template/character/character_brain.h"

#include <cmath>

#include "engine/input/input.h"

namespace tmpl {

CharacterBrain::CharacterBrain() : input_(std::make_shared<CharacterInputHolder>()) {}

// Copying the pointer instead would let one character's buttons move the other.
CharacterBrain::CharacterBrain(const CharacterBrain& other)
    : Component(other),
      m_externalRotationReference(other.m_externalRotationReference),
      input_(std::make_shared<CharacterInputHolder>()) {}

void CharacterBrain::Awake() {
  if (!input_) input_ = std::make_shared<CharacterInputHolder>();
  hasExternalRotation_ = static_cast<bool>(m_externalRotationReference);
}

void CharacterBrain::UpdateInputs() {
  if (!hasExternalRotation_) return;
  engine::GameObject* reference = m_externalRotationReference.Get();
  if (!reference) return;  // the camera went away: keep the last orientation
  const engine::Transform& t = reference->transform();
  const engine::Vec3 forward = t.forward();
  // Flattening shortens the vector: a camera looking 60 degrees down leaves a length of 0.5.
  input_->LookDirection = engine::ProjectOnPlane(forward, engine::Vec3Up);
  input_->CameraUp = t.up();
  input_->CameraForward = forward;
}

void PlayerInputBrain::UpdateInputs() {
  CharacterBrain::UpdateInputs();
  CharacterInputHolder& in = *Input();
  // Set but not reset to false here, so a press lasts until a state acts on it.
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) in.JumpPressed = true;
  float x = engine::Input::GetAxisRaw(m_horizontalAxis);
  float z = engine::Input::GetAxisRaw(m_verticalAxis);
  if (engine::OnScreenJoystick* stick = m_joystick.Get()) {
    x += stick->Horizontal();
    z += stick->Vertical();
  }
  // Keyboard and stick add up, so the sum can exceed 1. Right plus forward gives (1, 1), length
  // 1.41, scaled to about (0.71, 0.71); shorter input keeps its length for slow walking.
  const float squared = x * x + z * z;
  if (squared > 1.0f) {
    const float length = std::sqrt(squared);
    x /= length;
    z /= length;
  }
  in.MoveInput = {x, 0.0f, z};
}

void PlayerInputBrain::GetInputMobile() {
  Input()->JumpPressed = true;
}

void PlayerInputBrain::PressCrouch() {
  Input()->CrouchDown = true;
}

void PlayerInputBrain::ReleaseCrouch() {
  Input()->CrouchDown = false;
  Input()->CrouchUp = true;
}

void PlayerInputBrain::OnJetpackButtonDown() {
  Input()->JetpackHeld = true;
}

void PlayerInputBrain::OnJetpackButtonUp() {
  Input()->JetpackHeld = false;
}

}  // namespace tmpl
