#pragma once
// Keeps a camera drag input's sensitivity at the player's setting: it
// registers with the settings profile when created (so that
// GameSettings::SetCameraSensitivity reaches it), applies the saved value at
// its start, and unregisters when destroyed, so a later change never calls
// a destroyed component. A game derives its own (the creation step and
// SetSensitivity are virtual).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "frame/settings/game_settings.h"
#include "template/character/touch_look_area.h"

namespace gameplay {

class CameraSensitivity : public engine::Component, public frame::ICameraSensitivityReceiver {
 public:
  void Awake() final { OnCreate(); }
  void Start() override;
  void OnDestroy() override;

  // Registers with the settings profile.
  virtual void OnCreate();
  // Writes the controller's m_sensitivity.
  virtual void SetSensitivity(float value);
  void ApplySensitivity(float sensitivity) override { SetSensitivity(sensitivity); }

  engine::Ref<tmpl::TouchLookArea> m_controller;
};

}  // namespace gameplay
