#pragma once
// The HUD's slow-mode switch: its button toggles the player's slow mode
// (the player moves at the start level's speed) and the on/off view
// follows the new state.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/g67/g67_character_speed.h"
#include "idle/climb/small_components.h"

namespace tsunami {

class TB_SlowModeButton : public engine::Component {
 public:
  engine::Ref<g67::G67_CharacterSpeed> m_speed;
  engine::Ref<idle::OnOffSwitcher> m_toggler;
  engine::Ref<engine::Button> m_button;  // the button on this object when unset

  void Awake() override;
  void Toggle();

 private:
  engine::ScopedConnection click_;
};

}  // namespace tsunami
