#pragma once
// Lets gear clip overrides act on one character state's animations: when
// created it wraps the state's animator controller in an override controller
// and installs that both as the state's controller and as the gear
// controller's override controller.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/character/character_state.h"
#include "template/gear/gear_controller.h"

namespace tmpl {

class GearAnimatorOverrideSetup : public engine::Component {
 public:
  engine::Ref<GearController> m_gearController;
  engine::Ref<CharacterState> m_state;

  void Awake() override;
};

}  // namespace tmpl
