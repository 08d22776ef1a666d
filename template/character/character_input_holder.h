#pragma once
// The input of one character, written by its brain (touch controls or bot
// logic) and read by its movement states.

#include "engine/math/math.h"

namespace tmpl {

struct CharacterInputHolder {
  // Stick input: x right, z forward, y 0; at most 1 long.
  engine::Vec3 MoveInput{0.0f};
  // The camera's forward flattened onto the horizontal plane (not
  // normalised); world forward when the brain has no camera.
  engine::Vec3 LookDirection = engine::Vec3Forward;
  engine::Vec3 CameraUp = engine::Vec3Up;
  engine::Vec3 CameraForward = engine::Vec3Forward;
  // One-shot jump request; the state that acts on it clears it.
  bool JumpPressed = false;
  // Crouch button held.
  bool CrouchDown = false;
  // Crouch button released since the last crouch.
  bool CrouchUp = false;
  bool JetpackHeld = false;
};

}  // namespace tmpl
