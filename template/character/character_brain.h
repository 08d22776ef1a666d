#pragma once
// Brains fill a character's input holder: the player's from the keyboard,
// the on-screen joystick and the on-screen buttons; a bot's from its
// behaviour states, which write the holder directly.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/on_screen_joystick.h"
#include "template/character/character_input_holder.h"

namespace tmpl {

class CharacterBrain : public engine::Component {
 public:
  CharacterBrain();
  // A copy has its own, fresh input.
  CharacterBrain(const CharacterBrain& other);

  // Builds the input holder and notes whether a rotation reference is set.
  void Awake() override;
  // Copies the rotation reference's orientation into the input.
  virtual void UpdateInputs();

  const std::shared_ptr<CharacterInputHolder>& Input() const { return input_; }
  bool HasExternalRotation() const { return hasExternalRotation_; }

  // The camera whose orientation the input follows (optional; set before
  // the brain awakes).
  engine::Ref<engine::GameObject> m_externalRotationReference;

 private:
  std::shared_ptr<CharacterInputHolder> input_;
  bool hasExternalRotation_ = false;
};

// The player: keyboard axes and space, the on-screen joystick, and the
// button handlers that the on-screen buttons are bound to.
class PlayerInputBrain : public CharacterBrain {
 public:
  void UpdateInputs() override;

  // On-screen buttons.
  void GetInputMobile();
  void PressCrouch();
  void ReleaseCrouch();
  void OnJetpackButtonDown();
  void OnJetpackButtonUp();

  engine::Ref<engine::OnScreenJoystick> m_joystick;
  std::string m_horizontalAxis = "Horizontal";
  std::string m_verticalAxis = "Vertical";
};

// A bot: its behaviour states write Input() themselves.
class AIBrain : public CharacterBrain {};

}  // namespace tmpl
